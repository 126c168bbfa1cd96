#include "plugin_registrant.h"
#include "stub_call_record.h"

// Stands in for the plugin's Windows side until it exists.
extern "C" __declspec(dllexport) void UrlOpenerPluginRegisterWithRegistrar(
    ProctylPluginRegistrarRef registrar) {
    RecordStubCall("UrlOpenerPluginRegisterWithRegistrar", registrar);
}
