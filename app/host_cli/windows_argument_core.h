#pragma once

#include <string>
#include <string_view>

// The quoting of windowsArgument without Qt, so the Windows tests can run it against the system's
// own command-line splitting.
namespace proctyl {

// One argument quoted for a Windows command line, so that the Microsoft C runtime and
// CommandLineToArgvW split it back into exactly this argument. Left as it is when it needs no
// quotes.
std::u16string quoteWindowsArgument(std::u16string_view argument);

}  // namespace proctyl
