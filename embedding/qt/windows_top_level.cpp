// The top-level window's messages on Windows: the host hands each of them here first. The
// plugins' delegates get the first chance, in the order they were registered, then the
// embedding. Size changes need nothing here: the host resizes the view itself (AttachContent,
// WM_SIZE) and Qt follows its window's size.
#include <windows.h>

#include <QObject>
#include <QQuickWindow>
#include <vector>

#include "engine.h"
#include "proctyl/embedding.h"
#include "view.h"
#include "view_controller.h"

namespace {

// The delegates of one engine; a child of the engine's messenger, so it lives as long as the
// engine and needs no bookkeeping of its own.
class WindowProcDelegates final : public QObject {
    Q_OBJECT

public:
    struct Entry {
        ProctylPluginRegistrarRef registrar = nullptr;
        ProctylWindowProcDelegate delegate = nullptr;
        void* userData = nullptr;
    };

    using QObject::QObject;

    std::vector<Entry> entries;
};

WindowProcDelegates* delegatesOf(ProctylEngine& engine) {
    return engine.messenger.findChild<WindowProcDelegates*>(QString(), Qt::FindDirectChildrenOnly);
}

// Messages the system sends to top-level windows only, which Qt reads for its theme, colours,
// settings and screens: the view is a child window and would not see them.
bool isForTopLevelWindowsOnly(UINT message) {
    return message == WM_SETTINGCHANGE || message == WM_THEMECHANGED ||
           message == WM_SYSCOLORCHANGE || message == WM_DISPLAYCHANGE;
}

}  // namespace

bool ProctylViewControllerHandleTopLevelWindowProc(ProctylViewControllerRef controller, HWND window,
                                                   UINT message, WPARAM wparam, LPARAM lparam,
                                                   LRESULT* result) {
    if (controller == nullptr || controller->engine == nullptr || result == nullptr) {
        return false;
    }
    if (const WindowProcDelegates* delegates = delegatesOf(*controller->engine)) {
        // A copy: a delegate may register or unregister delegates.
        const std::vector<WindowProcDelegates::Entry> entries = delegates->entries;
        for (const WindowProcDelegates::Entry& entry : entries) {
            if (entry.delegate(window, message, wparam, lparam, entry.userData, result)) {
                return true;
            }
        }
    }
    if (isForTopLevelWindowsOnly(message) && controller->view != nullptr &&
        controller->view->window.handle() != nullptr) {
        // Passed on, not handled: the host's window still gets its default processing.
        SendMessageW(reinterpret_cast<HWND>(controller->view->window.winId()), message, wparam,
                     lparam);
    }
    return false;
}

void ProctylPluginRegistrarRegisterTopLevelWindowProcDelegate(ProctylPluginRegistrarRef registrar,
                                                              ProctylWindowProcDelegate delegate,
                                                              void* user_data) {
    if (registrar == nullptr || delegate == nullptr) {
        return;
    }
    ProctylEngine& engine = *registrar->engine;
    WindowProcDelegates* delegates = delegatesOf(engine);
    if (delegates == nullptr) {
        delegates = new WindowProcDelegates(&engine.messenger);
    }
    delegates->entries.push_back({registrar, delegate, user_data});
}

void ProctylPluginRegistrarUnregisterTopLevelWindowProcDelegate(
    ProctylPluginRegistrarRef registrar, ProctylWindowProcDelegate delegate) {
    if (registrar == nullptr) {
        return;
    }
    if (WindowProcDelegates* delegates = delegatesOf(*registrar->engine)) {
        std::erase_if(delegates->entries, [&](const WindowProcDelegates::Entry& entry) {
            return entry.registrar == registrar && entry.delegate == delegate;
        });
    }
}

#include "windows_top_level.moc"
