#pragma once

#include <QString>

#include "state/container.h"

namespace proctyl {

class MethodChannels;

// What the program around the module gives it when it starts it, kept in holders so that every
// view and holder of one container reads the same: the module's entry sets them once; a test sets
// its own in its own container.

// The channels to the native plugins; none until set (every call then finds no handler).
class PlatformChannels final : public state::Notifier<MethodChannels*> {
public:
    MethodChannels* build(state::Ref) override { return nullptr; }
    void set(MethodChannels* channels) { setState(channels); }
};
extern state::NotifierProvider<PlatformChannels> platformChannelsProvider;

// The folder of the module's assets (the logo); empty until set.
class AssetsFolder final : public state::Notifier<QString> {
public:
    QString build(state::Ref) override { return {}; }
    void set(const QString& folder) { setState(folder); }
};
extern state::NotifierProvider<AssetsFolder> assetsFolderProvider;

}  // namespace proctyl
