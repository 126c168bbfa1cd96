#pragma once

#include "proctyl/embedding.h"

// The registration entry points of the three native plugins, each exported by its own library,
// and the names they register under.
extern "C" {
void ScreenInfoPluginRegisterWithRegistrar(ProctylPluginRegistrarRef registrar);
void UrlOpenerPluginRegisterWithRegistrar(ProctylPluginRegistrarRef registrar);
void WindowControlPluginRegisterWithRegistrar(ProctylPluginRegistrarRef registrar);
}

inline constexpr char kScreenInfoPluginName[] = "ScreenInfoPlugin";
inline constexpr char kUrlOpenerPluginName[] = "UrlOpenerPlugin";
inline constexpr char kWindowControlPluginName[] = "WindowControlPlugin";
