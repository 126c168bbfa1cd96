#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

namespace talvir::ui {

Q_NAMESPACE

// The six colour tones of status messages; the order is the member index.
enum class TalvirTone { Neutral, Primary, Success, Warning, Danger, Info };
Q_ENUM_NS(TalvirTone)

inline constexpr int kToneCount = 6;

// The tone at member index `index`; an index outside the enumeration gives Neutral.
TalvirTone toneFromIndex(int index);

// The icon-font name of the tone's icon, shared by the alert and the toast.
QString toneIconName(TalvirTone tone);

}  // namespace talvir::ui

// The enumeration in QML: TalvirTone.Danger.
namespace TalvirToneForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(talvir::ui)
QML_NAMED_ELEMENT(TalvirTone)
}  // namespace TalvirToneForeign
