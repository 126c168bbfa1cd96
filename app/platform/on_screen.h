#pragma once

class QObject;

namespace proctyl {

// Whether the view that owns `viewObject` (a state object declared inside it, or the item itself)
// is still on the screen: not destroyed, and still placed in a window. A view replaced by a
// Loader is taken out of its window at once but deleted only later, so destruction alone comes
// too late to tell.
bool isOnScreen(const QObject* viewObject);

}  // namespace proctyl
