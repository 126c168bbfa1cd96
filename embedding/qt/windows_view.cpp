// The view on Windows: the module's QQuickWindow as a child window of a native window of the
// embedding's own, which the host asks for (ProctylViewGetHWND) and re-parents into its top-level
// window (AttachContent).
//
// The Qt window is made a child through Qt's own embedding (QWindow::fromWinId as its parent), so
// Qt treats it as the child window it is: geometry relative to its parent, no frame, exposure and
// DPI of the window it lies in. Re-parenting a top-level Qt window natively instead leaves Qt
// believing it is a top-level window, which it then places and exposes as one. The native parent
// exists from the start and is parked under a message-only window, so nothing appears on the
// desktop before the host shows its own window.
#include <windows.h>

#include <QJsonDocument>
#include <QQuickWindow>
#include <QSaveFile>
#include <QWindow>
#include <memory>

#include "first_frame.h"
#include "item_dump.h"
#include "proctyl/embedding.h"
#include "view.h"

namespace proctyl::embedding {

class NativeViewParent {
public:
    NativeViewParent(QQuickWindow& window, int width, int height);
    ~NativeViewParent();
    NativeViewParent(const NativeViewParent&) = delete;
    NativeViewParent& operator=(const NativeViewParent&) = delete;

    HWND handle() const { return handle_; }

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    bool WriteDescription() const;

    QQuickWindow& window_;
    HWND handle_ = nullptr;
    std::unique_ptr<QWindow> foreign_;
    // Tests that drive the program from outside set PROCTYL_INSPECT_FILE; the message below then
    // writes what the view shows into that file (item_dump.h). Without the variable it does
    // nothing.
    QString inspectFile_ = qEnvironmentVariable("PROCTYL_INSPECT_FILE");
    UINT describeMessage_ = RegisterWindowMessageW(L"ProctylDescribeView");
};

namespace {

constexpr wchar_t kClassName[] = L"ProctylEmbeddingView";

HINSTANCE EmbeddingModule() {
    HMODULE module = nullptr;
    GetModuleHandleExW(
        GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
        reinterpret_cast<LPCWSTR>(&EmbeddingModule), &module);
    return module;
}

// Registered once for the process; views come and go, the class stays.
void RegisterClassOnce() {
    static const bool registered = [] {
        WNDCLASSEXW windowClass = {};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = EmbeddingModule();
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.lpszClassName = kClassName;
        return RegisterClassExW(&windowClass) != 0;
    }();
    (void)registered;
}

HWND QtWindowOf(QWindow& window) {
    return reinterpret_cast<HWND>(window.winId());
}

QPoint ClientOriginOnScreen(HWND window) {
    POINT origin = {0, 0};
    ClientToScreen(window, &origin);
    return {origin.x, origin.y};
}

}  // namespace

NativeViewParent::NativeViewParent(QQuickWindow& window, int width, int height) : window_(window) {
    RegisterClassOnce();
    handle_ = CreateWindowExW(0, kClassName, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0,
                              width, height, HWND_MESSAGE, nullptr, EmbeddingModule(), nullptr);
    if (handle_ == nullptr) {
        return;
    }
    SetWindowLongPtrW(handle_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(handle_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Procedure));
    foreign_.reset(QWindow::fromWinId(reinterpret_cast<WId>(handle_)));
    window_.setParent(foreign_.get());
    // The size in the host's pixels: Qt takes it from the native window and derives its own.
    MoveWindow(QtWindowOf(window_), 0, 0, width, height, FALSE);
    window_.show();
}

NativeViewParent::~NativeViewParent() {
    // The Qt window, a member declared after this one, is already gone with its native window.
    foreign_.reset();
    if (handle_ != nullptr) {
        SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
        DestroyWindow(handle_);
    }
}

bool NativeViewParent::WriteDescription() const {
    QSaveFile file(inspectFile_);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    const QJsonObject description =
        describeView(window_, ClientOriginOnScreen(QtWindowOf(window_)));
    file.write(QJsonDocument(description).toJson(QJsonDocument::Compact));
    return file.commit();
}

LRESULT CALLBACK NativeViewParent::Procedure(HWND window, UINT message, WPARAM wparam,
                                             LPARAM lparam) {
    auto* self = reinterpret_cast<NativeViewParent*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr) {
        return DefWindowProcW(window, message, wparam, lparam);
    }
    switch (message) {
        case WM_SIZE:
            // The host sizes this window; the Qt window fills it and reports its new size to Qt.
            SetWindowPos(QtWindowOf(self->window_), nullptr, 0, 0, LOWORD(lparam), HIWORD(lparam),
                         SWP_NOZORDER | SWP_NOACTIVATE);
            return 0;
        case WM_SETFOCUS:
            // The host gives the focus to its content; the keyboard belongs to the Qt window.
            SetFocus(QtWindowOf(self->window_));
            return 0;
        case WM_ERASEBKGND:
            return 1;  // the Qt window covers all of it
        default:
            if (message == self->describeMessage_ && !self->inspectFile_.isEmpty()) {
                return self->WriteDescription() ? 1 : 0;
            }
            return DefWindowProcW(window, message, wparam, lparam);
    }
}

}  // namespace proctyl::embedding

namespace proctyl::embedding {

// The host's top-level window would show its client area undrawn until the view had drawn into
// it, so the first frame is rendered off screen before the host shows the window.
bool firstFrameDrawnInShownWindow(const QQuickWindow&) {
    return false;
}

}  // namespace proctyl::embedding

ProctylView::ProctylView(int width, int height) {
    nativeParent = std::make_unique<proctyl::embedding::NativeViewParent>(window, width, height);
}

ProctylView::~ProctylView() = default;

HWND ProctylViewGetHWND(ProctylViewRef view) {
    if (view == nullptr || view->nativeParent == nullptr) {
        return nullptr;
    }
    return view->nativeParent->handle();
}
