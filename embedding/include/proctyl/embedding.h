/*
 * The desktop embedding as the native hosts and plugins see it: a plain C interface, so the
 * Windows host and the plugins can be written against it without knowing the UI toolkit.
 *
 * Every function must be called on the thread that created the engine (the UI thread).
 * Texts are UTF-8 unless a parameter says otherwise; paths of the start-up record are in the
 * platform's wide characters (UTF-16 on Windows) and relative paths are resolved against the
 * folder of the running executable.
 */
#ifndef PROCTYL_EMBEDDING_H
#define PROCTYL_EMBEDDING_H

#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>
#include <wchar.h>

#ifdef _WIN32
#include <windows.h>
#endif

#if defined(_WIN32)
#if defined(PROCTYL_EMBEDDING_BUILDING)
#define PROCTYL_EMBEDDING_EXPORT __declspec(dllexport)
#else
#define PROCTYL_EMBEDDING_EXPORT __declspec(dllimport)
#endif
#else
#define PROCTYL_EMBEDDING_EXPORT __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef struct ProctylEngine* ProctylEngineRef;
typedef struct ProctylViewController* ProctylViewControllerRef;
typedef struct ProctylView* ProctylViewRef;
typedef struct ProctylPluginRegistrar* ProctylPluginRegistrarRef;
typedef struct ProctylMessenger* ProctylMessengerRef;
typedef struct ProctylMethodResult* ProctylMethodResultRef;

/* What the engine runs: built once by the host from its start-up record. */
typedef struct {
    const wchar_t* assets_path;         /* folder of the module's assets */
    const wchar_t* icu_data_path;       /* Unicode data file; the Qt engine uses the system's */
    const wchar_t* module_library_path; /* the compiled application module */
    const char* entry_point_name;       /* NULL or empty: the module's default entry */
    int entry_point_argc;
    const char** entry_point_argv; /* NULL when there are no arguments */
    /* Further settings; hosts pass zero. */
    int32_t gpu_preference;
    int32_t ui_thread_policy;
    bool reserved_flag;
} ProctylEngineProperties;

/* ---- Engine ---- */

/* Loads the module and prepares the engine; NULL when the module cannot be loaded. */
PROCTYL_EMBEDDING_EXPORT ProctylEngineRef
ProctylEngineCreate(const ProctylEngineProperties* properties);

/* Destroys an engine that was never handed to a view controller. */
PROCTYL_EMBEDDING_EXPORT bool ProctylEngineDestroy(ProctylEngineRef engine);

/* The registrar under which one plugin registers its channels. */
PROCTYL_EMBEDDING_EXPORT ProctylPluginRegistrarRef
ProctylEngineGetPluginRegistrar(ProctylEngineRef engine, const char* plugin_name);

typedef void (*ProctylFrameCallback)(void* user_data);

/* `callback` is called once, after the engine has produced its next frame, then dropped. */
PROCTYL_EMBEDDING_EXPORT void ProctylEngineSetNextFrameCallback(ProctylEngineRef engine,
                                                                ProctylFrameCallback callback,
                                                                void* user_data);

/* Rereads the installed fonts. */
PROCTYL_EMBEDDING_EXPORT void ProctylEngineReloadSystemFonts(ProctylEngineRef engine);

/* ---- View controller and view ---- */

/* Creates the view of `width` x `height` pixels and runs the module in it. The controller owns
 * the engine from here on, also when creation fails. NULL on failure. */
PROCTYL_EMBEDDING_EXPORT ProctylViewControllerRef
ProctylViewControllerCreate(int width, int height, ProctylEngineRef engine);

/* Destroys the controller, its view and its engine. */
PROCTYL_EMBEDDING_EXPORT void ProctylViewControllerDestroy(ProctylViewControllerRef controller);

PROCTYL_EMBEDDING_EXPORT ProctylEngineRef
ProctylViewControllerGetEngine(ProctylViewControllerRef controller);

PROCTYL_EMBEDDING_EXPORT ProctylViewRef
ProctylViewControllerGetView(ProctylViewControllerRef controller);

/* Has the engine render a frame soon, even when the module has not asked for one. The first
 * frame needs the module's root: asked for earlier, it follows as soon as the root is set. */
PROCTYL_EMBEDDING_EXPORT void ProctylViewControllerForceRedraw(ProctylViewControllerRef controller);

/* Makes the embedding's own output follow the process's redirected standard streams. */
PROCTYL_EMBEDDING_EXPORT void ProctylResyncOutputStreams(void);

/* The view of a plugin's engine (NULL before a view exists). */
PROCTYL_EMBEDDING_EXPORT ProctylViewRef
ProctylPluginRegistrarGetView(ProctylPluginRegistrarRef registrar);

#ifdef _WIN32
/* ---- Windows: the view is a child window of the host's top-level window ---- */

PROCTYL_EMBEDDING_EXPORT HWND ProctylViewGetHWND(ProctylViewRef view);

/* Gives the embedding and the plugins the first chance at a message of the top-level window.
 * Returns true when one of them handled it; `result` then holds the message result. */
PROCTYL_EMBEDDING_EXPORT bool ProctylViewControllerHandleTopLevelWindowProc(
    ProctylViewControllerRef controller, HWND window, UINT message, WPARAM wparam, LPARAM lparam,
    LRESULT* result);

/* Dots per inch of a monitor. */
PROCTYL_EMBEDDING_EXPORT UINT ProctylGetDpiForMonitor(HMONITOR monitor);

/* A plugin's chance at the top-level window's messages; returns true when it handled one. */
typedef bool (*ProctylWindowProcDelegate)(HWND window, UINT message, WPARAM wparam, LPARAM lparam,
                                          void* user_data, LRESULT* result);

PROCTYL_EMBEDDING_EXPORT void ProctylPluginRegistrarRegisterTopLevelWindowProcDelegate(
    ProctylPluginRegistrarRef registrar, ProctylWindowProcDelegate delegate, void* user_data);

PROCTYL_EMBEDDING_EXPORT void ProctylPluginRegistrarUnregisterTopLevelWindowProcDelegate(
    ProctylPluginRegistrarRef registrar, ProctylWindowProcDelegate delegate);
#else
/* ---- Linux: the view is itself the top-level window ---- */

PROCTYL_EMBEDDING_EXPORT void ProctylViewSetTitle(ProctylViewRef view, const char* title);

/* Shows the window in its normal state. */
PROCTYL_EMBEDDING_EXPORT void ProctylViewShow(ProctylViewRef view);

PROCTYL_EMBEDDING_EXPORT bool ProctylViewIsVisible(ProctylViewRef view);

/* Brings the window to the front, as for a second start of the program: shown in its normal
 * state when it was minimised, raised above the others and given the keyboard. A window not
 * shown yet stays hidden: it shows itself at its first frame. */
PROCTYL_EMBEDDING_EXPORT void ProctylViewBringToFront(ProctylViewRef view);

/* The room that the primary screen gives windows (the screen without the desktop's panels and
 * docks), in logical pixels; false without a screen. Valid once an engine exists. */
PROCTYL_EMBEDDING_EXPORT bool ProctylGetAvailableScreenSize(int* width, int* height);

/* The toolkit's window object (a QWindow*), for the Linux sides of plugins. */
PROCTYL_EMBEDDING_EXPORT void* ProctylViewGetToolkitWindow(ProctylViewRef view);

typedef void (*ProctylReadableCallback)(int fd, void* user_data);

/* Calls `callback` on the UI thread each time `fd` can be read (for a listening socket: a
 * connection waits), for as long as the event loop runs. The host keeps `fd` open meanwhile. */
PROCTYL_EMBEDDING_EXPORT void ProctylWatchReadable(int fd, ProctylReadableCallback callback,
                                                   void* user_data);

/* Runs the event loop until the last window is closed; gives the loop's exit code. */
PROCTYL_EMBEDDING_EXPORT int ProctylRunEventLoop(void);
#endif

/* ---- Method channels, the plugin side ---- */

PROCTYL_EMBEDDING_EXPORT ProctylMessengerRef
ProctylPluginRegistrarGetMessenger(ProctylPluginRegistrarRef registrar);

/* A call from the module: the method's name and its argument as JSON text ("null" when none).
 * The handler answers through `result` exactly once, now or later, on the UI thread. */
typedef void (*ProctylMethodCallHandler)(const char* method, const char* arguments_json,
                                         ProctylMethodResultRef result, void* user_data);

/* Sets the handler of a channel; NULL removes it. Calls on a channel without a handler fail in
 * the module with a distinct "no handler" error. */
PROCTYL_EMBEDDING_EXPORT void ProctylMessengerSetMethodCallHandler(ProctylMessengerRef messenger,
                                                                   const char* channel,
                                                                   ProctylMethodCallHandler handler,
                                                                   void* user_data);

/* Answers a call; each frees `result`. `value_json` and `details_json` may be NULL (null). */
PROCTYL_EMBEDDING_EXPORT void ProctylMethodResultSuccess(ProctylMethodResultRef result,
                                                         const char* value_json);
PROCTYL_EMBEDDING_EXPORT void ProctylMethodResultError(ProctylMethodResultRef result,
                                                       const char* code, const char* message,
                                                       const char* details_json);
/* The method is unknown to this handler: the module sees the same "no handler" error. */
PROCTYL_EMBEDDING_EXPORT void ProctylMethodResultNotImplemented(ProctylMethodResultRef result);

#ifdef __cplusplus
}
#endif

#endif /* PROCTYL_EMBEDDING_H */
