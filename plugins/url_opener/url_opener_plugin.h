/* The URL-opening plugin: hands web, mail and folder addresses to the system's handlers. */
#ifndef PROCTYL_URL_OPENER_PLUGIN_H
#define PROCTYL_URL_OPENER_PLUGIN_H

#include "proctyl/embedding.h"

#if defined(_WIN32)
#if defined(PROCTYL_URL_OPENER_PLUGIN_BUILDING)
#define PROCTYL_URL_OPENER_PLUGIN_EXPORT __declspec(dllexport)
#else
#define PROCTYL_URL_OPENER_PLUGIN_EXPORT __declspec(dllimport)
#endif
#else
#define PROCTYL_URL_OPENER_PLUGIN_EXPORT __attribute__((visibility("default")))
#endif

/* The name the host asks the engine's registrar for. */
#define URL_OPENER_PLUGIN_REGISTRATION_NAME "UrlOpenerPlugin"

#ifdef __cplusplus
extern "C" {
#endif

PROCTYL_URL_OPENER_PLUGIN_EXPORT void UrlOpenerPluginRegisterWithRegistrar(
    ProctylPluginRegistrarRef registrar);

#ifdef __cplusplus
}
#endif

#endif /* PROCTYL_URL_OPENER_PLUGIN_H */
