/* The window-control plugin: initialisation, full screen and the request for attention of the
 * program's top-level window. */
#ifndef PROCTYL_WINDOW_CONTROL_PLUGIN_H
#define PROCTYL_WINDOW_CONTROL_PLUGIN_H

#include "proctyl/embedding.h"

#if defined(_WIN32)
#if defined(PROCTYL_WINDOW_CONTROL_PLUGIN_BUILDING)
#define PROCTYL_WINDOW_CONTROL_PLUGIN_EXPORT __declspec(dllexport)
#else
#define PROCTYL_WINDOW_CONTROL_PLUGIN_EXPORT __declspec(dllimport)
#endif
#else
#define PROCTYL_WINDOW_CONTROL_PLUGIN_EXPORT __attribute__((visibility("default")))
#endif

/* The name the host asks the engine's registrar for. */
#define WINDOW_CONTROL_PLUGIN_REGISTRATION_NAME "WindowControlPlugin"

#ifdef __cplusplus
extern "C" {
#endif

/* May come before the view exists or is shown: the window is looked up through the registrar's
 * view on every call. */
PROCTYL_WINDOW_CONTROL_PLUGIN_EXPORT void WindowControlPluginRegisterWithRegistrar(
    ProctylPluginRegistrarRef registrar);

#ifdef __cplusplus
}
#endif

#endif /* PROCTYL_WINDOW_CONTROL_PLUGIN_H */
