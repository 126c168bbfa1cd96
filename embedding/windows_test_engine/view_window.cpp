/*
 * Creates the engine's view window and turns the messages it receives into frames, method calls
 * and DPI changes. The window keeps a pointer to its ProctylView in its user data, which
 * CreateView sets once the window exists and the destructor clears before the window goes.
 * RequestFrame posts a message, and the window procedure answers it from the message loop by
 * rendering and running the waiting callback.
 */
#include "view_window.h"

#include "behaviour.h"
#include "call_log.h"
#include "messenger.h"
#include "test_engine_protocol.h"

namespace {

constexpr UINT kFrameMessage = WM_APP + 1;
constexpr COLORREF kViewColour = RGB(0x6D, 0x28, 0xD9);

HINSTANCE ThisModule() {
    HMODULE module = nullptr;
    // Looks the module up by the address of this function, so it is the one containing this code,
    // be it a DLL or the program. The reference count stays unchanged, so there is nothing to
    // free.
    GetModuleHandleExW(
        GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
        reinterpret_cast<LPCWSTR>(&ThisModule), &module);
    return module;
}

UINT RenderFrameMessage() {
    // Windows gives the same number to every process that registers the same name, which is how a
    // test in another process can address the view.
    static const UINT message = RegisterWindowMessageW(test_engine::kRenderFrameMessage);
    return message;
}

UINT DeliverDpiChangeMessage() {
    static const UINT message = RegisterWindowMessageW(test_engine::kDeliverDpiChangeMessage);
    return message;
}

// Renders, then hands the frame to the one waiting callback, recording the top-level window's
// visibility on both sides of the call.
void RenderFrame(ProctylView& view) {
    HWND top_level = GetAncestor(view.window, GA_ROOT);
    // RDW_UPDATENOW does any painting within this call instead of leaving it to the loop, so it
    // comes before the log line.
    RedrawWindow(view.window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    LogCall("Frame top_level_visible=%d", IsWindowVisible(top_level) ? 1 : 0);
    ProctylFrameCallback callback = view.engine->next_frame_callback;
    void* user_data = view.engine->next_frame_user_data;
    // Cleared before the call, so that each callback runs once and one set from inside the
    // callback is kept for the next frame.
    view.engine->next_frame_callback = nullptr;
    view.engine->next_frame_user_data = nullptr;
    if (callback != nullptr) {
        LogCall("NextFrameCallback user_data=%p", user_data);
        callback(user_data);
        LogCall("NextFrameCallback returned top_level_visible=%d",
                IsWindowVisible(top_level) ? 1 : 0);
    }
}

LRESULT CALLBACK ViewProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    auto* view = reinterpret_cast<ProctylView*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // The view is null for messages that arrive while the window is being created or destroyed;
    // those fall through to the default handling.
    if (view != nullptr && (message == kFrameMessage || message == RenderFrameMessage())) {
        RenderFrame(*view);
        return 0;
    }
    if (view != nullptr && message == WM_COPYDATA) {
        DeliverMethodCall(*view->engine, *reinterpret_cast<const COPYDATASTRUCT*>(lparam));
        return TRUE;
    }
    if (message == DeliverDpiChangeMessage()) {
        // Each edge travels as 16 signed bits: a left edge of -8 is packed as 0xFFF8 and comes
        // back as -8.
        RECT proposed = test_engine::UnpackRect(lparam);
        const WORD dpi = static_cast<WORD>(wparam);
        // Sent, not posted, because the message carries a pointer to a local rectangle. The DPI
        // fills both words, so 144 becomes 0x00900090.
        return SendMessageW(GetAncestor(window, GA_ROOT), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                            reinterpret_cast<LPARAM>(&proposed));
    }
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        HBRUSH brush = CreateSolidBrush(kViewColour);
        FillRect(dc, &paint.rcPaint, brush);
        DeleteObject(brush);
        EndPaint(window, &paint);
        return 0;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

void RegisterViewClass() {
    // The static makes registration run once per process; registering the same class name again
    // would fail.
    static const bool registered = [] {
        WNDCLASSW view_class = {};
        view_class.lpfnWndProc = ViewProcedure;
        view_class.hInstance = ThisModule();
        view_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        view_class.lpszClassName = test_engine::kViewClassName;
        return RegisterClassW(&view_class) != 0;
    }();
    (void)registered;
}

}  // namespace

std::unique_ptr<ProctylView> CreateView(ProctylEngine* engine, int width, int height) {
    RegisterViewClass();
    HWND window = CreateWindowExW(0, test_engine::kViewClassName, L"", WS_CHILD | WS_VISIBLE, 0, 0,
                                  width, height, HWND_MESSAGE, nullptr, ThisModule(), nullptr);
    if (window == nullptr) {
        return nullptr;
    }
    auto view = std::make_unique<ProctylView>();
    view->window = window;
    view->engine = engine;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(view.get()));
    RequestFrame(*view);
    return view;
}

void RequestFrame(const ProctylView& view) {
    if (!CurrentBehaviour().hold_frames) {
        // Posted, not sent, so a callback set right after the request, before the message loop
        // runs, is still in time for this frame.
        PostMessageW(view.window, kFrameMessage, 0, 0);
    }
}

ProctylView::~ProctylView() {
    // DestroyWindow sends further messages to the window procedure, which must not reach a view
    // that is already being destroyed.
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    DestroyWindow(window);
    LogCall("ViewDestroyed");
}
