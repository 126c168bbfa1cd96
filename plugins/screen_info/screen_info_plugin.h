/* The screen-information plugin: tells the module about the displays and their geometry. */
#ifndef PROCTYL_SCREEN_INFO_PLUGIN_H
#define PROCTYL_SCREEN_INFO_PLUGIN_H

#include "proctyl/embedding.h"

#if defined(_WIN32)
#if defined(PROCTYL_SCREEN_INFO_PLUGIN_BUILDING)
#define PROCTYL_SCREEN_INFO_PLUGIN_EXPORT __declspec(dllexport)
#else
#define PROCTYL_SCREEN_INFO_PLUGIN_EXPORT __declspec(dllimport)
#endif
#else
#define PROCTYL_SCREEN_INFO_PLUGIN_EXPORT __attribute__((visibility("default")))
#endif

/* The name the host asks the engine's registrar for. */
#define SCREEN_INFO_PLUGIN_REGISTRATION_NAME "ScreenInfoPlugin"

#ifdef __cplusplus
extern "C" {
#endif

PROCTYL_SCREEN_INFO_PLUGIN_EXPORT void ScreenInfoPluginRegisterWithRegistrar(
    ProctylPluginRegistrarRef registrar);

#ifdef __cplusplus
}
#endif

#endif /* PROCTYL_SCREEN_INFO_PLUGIN_H */
