/*
 * Hands each native plugin a registrar that the engine gives out under that plugin's own
 * registration name; main calls this before it asks for the first frame.
 */
#include "plugins.h"

#include "screen_info_plugin.h"
#include "url_opener_plugin.h"
#include "window_control_plugin.h"

void RegisterPlugins(ProctylEngineRef engine) {
    ScreenInfoPluginRegisterWithRegistrar(
        ProctylEngineGetPluginRegistrar(engine, SCREEN_INFO_PLUGIN_REGISTRATION_NAME));
    UrlOpenerPluginRegisterWithRegistrar(
        ProctylEngineGetPluginRegistrar(engine, URL_OPENER_PLUGIN_REGISTRATION_NAME));
    WindowControlPluginRegisterWithRegistrar(
        ProctylEngineGetPluginRegistrar(engine, WINDOW_CONTROL_PLUGIN_REGISTRATION_NAME));
}
