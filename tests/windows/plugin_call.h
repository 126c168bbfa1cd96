#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "host_process.h"

// A plugin's answer to one method call, as the test engine logged it.
struct MethodAnswer {
    std::string kind;   // success, error, not_implemented, no_handler; empty when none came
    std::string value;  // a success's JSON
    std::string code;
    std::string message;  // UTF-8
};

// "success <value>", "error <code>: <message>", "not_implemented", "no_handler" or "no answer".
std::string Described(const MethodAnswer& answer);

// Calls a channel of the host's engine as the module would, through the view `view`, and reads
// the answer from the call log; the plugins answer before the call returns.
MethodAnswer CallPlugin(const HostProcess& host, HWND view, std::string_view channel,
                        std::string_view method, std::string_view arguments = "null");
