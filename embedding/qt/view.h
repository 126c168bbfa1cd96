#pragma once

#include <QQuickWindow>
#include <memory>

namespace proctyl::embedding {
// Windows: the native window that the host re-parents into its own, holding the Qt window.
class NativeViewParent;
}  // namespace proctyl::embedding

// On Linux the view is the top-level window itself; on Windows it is a child window of a native
// window of the embedding's, which the host places inside its top-level window.
struct ProctylView {
    ProctylView(int width, int height);
    ~ProctylView();

    // Declared first, so that it outlives the window it holds.
    std::unique_ptr<proctyl::embedding::NativeViewParent> nativeParent;
    QQuickWindow window;
};
