#pragma once

#include "proctyl/embedding.h"

// Appends "<entry point> registrar=<address>" to the file named by PROCTYL_PLUGIN_STUB_LOG, so a
// test sees which registration entry points ran, with which registrar, in which order.
void RecordStubCall(const char* entry_point, ProctylPluginRegistrarRef registrar);
