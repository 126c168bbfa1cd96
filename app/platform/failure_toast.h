#pragma once

class QObject;
class QString;

namespace proctyl {

// A failure told to the person in the window of `context`: a toast in tone danger that stays until
// it is closed (its close button, Escape) or the next command starts. Failures are long texts
// that say what to do; four seconds are too short to read them, and the screen meanwhile shows
// nothing of what went wrong.
void showFailure(QObject* context, const QString& text);

// A command starts: a failure still on screen is about the one before, and goes.
void closeFailure(QObject* context);

}  // namespace proctyl
