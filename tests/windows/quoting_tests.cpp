// The quoting of the panel's elevated run (app/host_cli/windows_argument_core.cpp, which the Qt
// windowsArgument calls): each quoted argument is split back into exactly itself by Wine's
// CommandLineToArgvW and by the C runtime of a started program.
#include <windows.h>

#include <shellapi.h>

#include <cstdio>
#include <random>
#include <string>

#include "check.h"
#include "windows_argument_core.h"

namespace {

using Arguments = std::vector<std::u16string>;

// The longest command line CreateProcessW takes, with room for the program's name.
constexpr size_t kCommandLineRoom = 30000;
constexpr unsigned kSeed = 20240611;
// At most 12 characters each, so they spread over several command lines when they are tested
// together.
constexpr int kRandomArguments = 4000;

// The call that gives the length also fills `path`, and both happen before the string is built
// from them. The result has no separator at its end: C:\t\x.exe gives C:\t.
std::wstring ProgramFolder() {
    wchar_t path[MAX_PATH];
    const std::wstring program(path, GetModuleFileNameW(nullptr, path, MAX_PATH));
    return program.substr(0, program.find_last_of(L"\\/"));
}

// Copies unit by unit, since wchar_t has 16 bits on Windows; with no conversion in between, even a
// lone surrogate stays as it is.
std::wstring Wide(const std::u16string& text) {
    return std::wstring(text.begin(), text.end());
}

// Four digits for each UTF-16 unit, so "a " gives 00610020. Messages can then show control
// characters, spaces and lone surrogates without loss.
std::string Hex(const std::u16string& text) {
    std::string hex;
    char unit[8];
    for (const char16_t c : text) {
        std::snprintf(unit, sizeof(unit), "%04x", static_cast<unsigned>(c));
        hex += unit;
    }
    return hex;
}

// The brackets keep the borders visible: an empty argument followed by "a" prints as [][0061],
// which differs from "a" alone.
std::string Printed(const Arguments& arguments) {
    std::string text;
    for (const std::u16string& argument : arguments) {
        text += '[';
        text += Hex(argument);
        text += ']';
    }
    return text;
}

// Program name, then the quoted arguments, as the elevated run joins them.
std::wstring CommandLine(const std::wstring& program, const Arguments& arguments) {
    // The program name is only wrapped in quotes, not passed through quoteWindowsArgument, because
    // the splitters treat the first item by simpler rules: a backslash there escapes nothing.
    std::wstring line = L"\"" + program + L"\"";
    for (const std::u16string& argument : arguments) {
        line += L" " + Wide(proctyl::quoteWindowsArgument(argument));
    }
    return line;
}

// Gives the arguments after the program name, hence the start at 1. A failed split returns null
// and ends as an empty list, and LocalFree accepts the null. Otherwise it releases the array and
// its strings together, which is why they are copied first.
Arguments SplitByShell(const std::wstring& command_line) {
    int count = 0;
    wchar_t** split = CommandLineToArgvW(command_line.c_str(), &count);
    Arguments arguments;
    for (int i = 1; split != nullptr && i < count; ++i) {
        const std::wstring argument(split[i]);
        arguments.emplace_back(argument.begin(), argument.end());
    }
    LocalFree(split);
    return arguments;
}

// Runs argv_echo.exe with `command_line` and reads back what its C runtime split.
Arguments SplitByRuntime(std::wstring command_line) {
    // The child can write to the pipe only through a handle it inherits, so the pipe is created
    // with inheritable handles.
    SECURITY_ATTRIBUTES inheritable = {sizeof(inheritable), nullptr, TRUE};
    HANDLE read = nullptr;
    HANDLE write = nullptr;
    CreatePipe(&read, &write, &inheritable, 0);
    // The reading end stays with this process; the child has no use for it.
    SetHandleInformation(read, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = write;
    PROCESS_INFORMATION process = {};
    const std::wstring program = ProgramFolder() + L"\\argv_echo.exe";
    // The program is named separately, so the first item of the command line is only what the
    // child sees as argv[0]; it need not exist. CreateProcessW may write into the command line, so
    // it gets the buffer of this function's own copy.
    const BOOL started = CreateProcessW(program.c_str(), command_line.data(), nullptr, nullptr,
                                        TRUE, 0, nullptr, nullptr, &startup, &process);
    // While this process held a writing end of its own, the pipe would not report its end after
    // the child exits, and the loop below would wait forever.
    CloseHandle(write);
    std::string output;
    char buffer[4096];
    DWORD got = 0;
    // Reads before waiting for the process: a child with more output than the pipe holds would
    // block in its write and not exit. When nothing was started, the output stays empty and so
    // does the result.
    while (started && ReadFile(read, buffer, sizeof(buffer), &got, nullptr) && got > 0) {
        output.append(buffer, got);
    }
    CloseHandle(read);
    if (started) {
        WaitForSingleObject(process.hProcess, 10000);
        CloseHandle(process.hProcess);
        CloseHandle(process.hThread);
    }
    Arguments arguments;
    size_t start = 0;
    // One line stands for one argument, and an empty line for an empty argument: "0061\r\n\r\n"
    // gives "a" and "". Text after the last new line is not taken.
    for (size_t end; (end = output.find('\n', start)) != std::string::npos; start = end + 1) {
        std::string line = output.substr(start, end - start);
        // Output written in text mode ends its lines with \r\n; without this the \r would stay
        // attached to the digits.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        std::u16string argument;
        // Takes four digits for each unit, the reverse of Hex: 00610020 becomes "a ". An
        // incomplete group at the end is left out.
        for (size_t i = 0; i + 3 < line.size(); i += 4) {
            argument += static_cast<char16_t>(std::stoul(line.substr(i, 4), nullptr, 16));
        }
        arguments.push_back(argument);
    }
    return arguments;
}

// The list aims at the places where quoting rules turn: no text at all, backslashes before a quote
// or at the end, where they meet the closing quote, and white space outside ASCII. As a static it
// is built once, so the returned reference stays valid for the test cases.
const Arguments& TrickyArguments() {
    static const Arguments arguments = {
        u"",
        u"plain",
        u"two words",
        u" leading and trailing ",
        u"tab\there",
        u"\t",
        u"say \"hi\"",
        u"\"",
        u"\"\"",
        u"\"quoted\"",
        u"C:\\Program Files\\Talvir\\",
        u"C:\\path\\",
        u"end\\\\",
        u"\\",
        u"\\\\",
        u"\\\"",
        u"\\\\\"",
        u"a\\\\\"b c",
        u"a\\b c\\d",
        u"\\\\server\\share\\B\u00E0i thi",
        u"ti\u1EBFng Vi\u1EC7t",
        u"\u4E2D\u6587 \U0001F600",
        u"\u00A0no-break space",
        u"ideographic\u3000space",
        u"line\nbreak",
        u"lone \xD800 half",
        u"\uFEFFbyte order mark",
        u"-ArgumentList",
        u"'single' quotes",
        u"%PATH% ^& | < >",
    };
    return arguments;
}

// Seeded, so a failure comes back with the same arguments. Weighted toward the characters the
// rules are about.
Arguments RandomArguments() {
    // Repeated entries are the weights: of 18 places, four are backslashes and three are quotes,
    // so runs such as \\" come up often.
    static constexpr char16_t kAlphabet[] = {u' ',      u' ',      u'\t', u'"',      u'"',  u'"',
                                             u'\\',     u'\\',     u'\\', u'\\',     u'a',  u'b',
                                             u'\u00E0', u'\u4E2D', u'\n', u'\u3000', u'\'', u'^'};
    // The standard fixes this generator's sequence but not how the distributions use it, so the
    // same seed gives the same arguments with the same standard library.
    std::mt19937 random(kSeed);
    // Both ends are included: length 0 gives empty arguments.
    std::uniform_int_distribution<size_t> length(0, 12);
    std::uniform_int_distribution<size_t> pick(0, std::size(kAlphabet) - 1);
    Arguments arguments;
    for (int i = 0; i < kRandomArguments; ++i) {
        std::u16string argument;
        for (size_t n = length(random); n > 0; --n) {
            argument += kAlphabet[pick(random)];
        }
        arguments.push_back(argument);
    }
    return arguments;
}

// Consecutive runs of the arguments, each fitting one command line.
std::vector<Arguments> Batches(const Arguments& arguments) {
    // Starts with one empty batch so that back() is valid for the first argument.
    std::vector<Arguments> batches(1);
    size_t length = 0;
    for (const std::u16string& argument : arguments) {
        // The length is measured after quoting, which can add characters, plus 1 for the space
        // CommandLine puts before the argument.
        const size_t quoted = proctyl::quoteWindowsArgument(argument).size() + 1;
        if (length + quoted > kCommandLineRoom) {
            batches.emplace_back();
            length = 0;
        }
        batches.back().push_back(argument);
        length += quoted;
    }
    return batches;
}

// One argument to a line, so a quoting error cannot be hidden or caused by a neighbour. The whole
// list is compared: an argument split in two prints as two brackets.
void EachAloneThroughTheShell(Check& check, const Arguments& arguments) {
    for (const std::u16string& argument : arguments) {
        const std::wstring line = CommandLine(L"C:\\tool.exe", {argument});
        check.ExpectEqual(Printed(SplitByShell(line)), Printed({argument}),
                          "argument " + Hex(argument) + " as one");
    }
}

// Puts many arguments on one line, where a quote left open or closed too early would also shift
// the arguments after it.
void AllTogether(Check& check, const Arguments& arguments, bool through_runtime) {
    for (const Arguments& batch : Batches(arguments)) {
        const std::wstring line = CommandLine(L"C:\\tool.exe", batch);
        const Arguments split = through_runtime ? SplitByRuntime(line) : SplitByShell(line);
        // With different counts the loop below could index past the end of `split`, so the batch
        // is given up and the next one is still checked.
        if (!check.ExpectEqual(split.size(), batch.size(), "argument count")) {
            continue;
        }
        for (size_t i = 0; i < batch.size(); ++i) {
            check.ExpectEqual(Hex(split[i]), Hex(batch[i]), "argument " + std::to_string(i));
        }
    }
}

}  // namespace

int main() {
    // The lambdas below hold this list by reference; that works because RunCases returns before
    // main does.
    const Arguments random = RandomArguments();
    std::printf("random arguments: %d, seed %u\n", kRandomArguments, kSeed);
    return RunCases({
        {"tricky arguments, each alone, through CommandLineToArgvW",
         [](Check& check) { EachAloneThroughTheShell(check, TrickyArguments()); }},
        {"tricky arguments, all on one line, through CommandLineToArgvW",
         [](Check& check) { AllTogether(check, TrickyArguments(), false); }},
        {"tricky arguments, all on one line, through the C runtime",
         [](Check& check) { AllTogether(check, TrickyArguments(), true); }},
        {"random arguments, each alone, through CommandLineToArgvW",
         [&random](Check& check) { EachAloneThroughTheShell(check, random); }},
        {"random arguments, on shared lines, through CommandLineToArgvW",
         [&random](Check& check) { AllTogether(check, random, false); }},
        {"random arguments, on shared lines, through the C runtime",
         [&random](Check& check) { AllTogether(check, random, true); }},
    });
}
