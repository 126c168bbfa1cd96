// Records a few Win32 calls of the host executable by rewriting its import table when the test
// engine is loaded: the host binary under test stays the one that ships, and a test sees calls
// whose effect Wine does not show (the title bar's dark mode) or that leave no trace otherwise
// (default processing, the end of the message loop).
#include <windows.h>

#include <dwmapi.h>

#include <cstring>

#include "behaviour.h"
#include "call_log.h"

namespace {

// The real functions, saved by Redirect. Each stays null unless its slot was redirected, and the
// matching Record function is reached only through such a slot, so it can call the pointer
// untested.
decltype(&ShowWindow) real_show_window = nullptr;
decltype(&DefWindowProcW) real_def_window_proc = nullptr;
decltype(&PostQuitMessage) real_post_quit_message = nullptr;
decltype(&UnregisterClassW) real_unregister_class = nullptr;
decltype(&DwmSetWindowAttribute) real_dwm_set_window_attribute = nullptr;
decltype(&CoInitializeEx) real_co_initialize_ex = nullptr;
decltype(&CoUninitialize) real_co_uninitialize = nullptr;

BOOL WINAPI RecordShowWindow(HWND window, int command) {
    const BOOL was_visible = real_show_window(window, command);
    LogCall("ShowWindow window=%p command=%d was_visible=%d", static_cast<void*>(window), command,
            was_visible ? 1 : 0);
    return was_visible;
}

LRESULT WINAPI RecordDefWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    // Default processing runs for a great many messages, so these lines are written only on
    // request.
    if (CurrentBehaviour().log_messages) {
        LogCall("DefWindowProcW window=%p message=0x%04x", static_cast<void*>(window), message);
    }
    return real_def_window_proc(window, message, wparam, lparam);
}

void WINAPI RecordPostQuitMessage(int exit_code) {
    LogCall("PostQuitMessage exit_code=%d", exit_code);
    real_post_quit_message(exit_code);
}

BOOL WINAPI RecordUnregisterClass(LPCWSTR class_name, HINSTANCE instance) {
    const BOOL unregistered = real_unregister_class(class_name, instance);
    LogCall("UnregisterClassW class=%s instance=%p result=%d", Utf8(class_name).c_str(),
            static_cast<void*>(instance), unregistered ? 1 : 0);
    return unregistered;
}

HRESULT WINAPI RecordDwmSetWindowAttribute(HWND window, DWORD attribute, LPCVOID value,
                                           DWORD size) {
    // Read as a number only if the value is present and exactly four bytes, the size of a DWORD or
    // BOOL; otherwise the line shows value=0.
    DWORD number = 0;
    if (value != nullptr && size == sizeof(number)) {
        std::memcpy(&number, value, sizeof(number));
    }
    LogCall("DwmSetWindowAttribute window=%p attribute=%lu value=%lu size=%lu",
            static_cast<void*>(window), attribute, number, size);
    return real_dwm_set_window_attribute(window, attribute, value, size);
}

HRESULT WINAPI RecordCoInitializeEx(LPVOID reserved, DWORD apartment) {
    LogCall("CoInitializeEx apartment=%lu", apartment);
    return real_co_initialize_ex(reserved, apartment);
}

void WINAPI RecordCoUninitialize() {
    LogCall("CoUninitialize");
    real_co_uninitialize();
}

struct ImportHook {
    const char* function;
    void* replacement;
    void** original;
};

// Sharing the Function parameter makes the compiler reject a replacement whose type differs from
// the real function's, a check the casts to void pointers would otherwise lose.
template <typename Function>
ImportHook Hook(const char* function, Function replacement, Function* original) {
    return {function, reinterpret_cast<void*>(replacement), reinterpret_cast<void**>(original)};
}

// Import slots may lie in read-only memory, so the slot is made writable for the exchange and then
// gets its former protection back. If that fails, the slot keeps the real function and its calls
// go unrecorded. The original is saved before the slot changes, so the replacement has something
// to call from its first use.
void Redirect(ULONG_PTR* slot, const ImportHook& hook) {
    DWORD protection = 0;
    if (!VirtualProtect(slot, sizeof(*slot), PAGE_READWRITE, &protection)) {
        return;
    }
    *hook.original = reinterpret_cast<void*>(*slot);
    *slot = reinterpret_cast<ULONG_PTR>(hook.replacement);
    VirtualProtect(slot, sizeof(*slot), protection, &protection);
}

void InstallImportHooks(HMODULE module) {
    const ImportHook hooks[] = {
        Hook("ShowWindow", &RecordShowWindow, &real_show_window),
        Hook("DefWindowProcW", &RecordDefWindowProc, &real_def_window_proc),
        Hook("PostQuitMessage", &RecordPostQuitMessage, &real_post_quit_message),
        Hook("UnregisterClassW", &RecordUnregisterClass, &real_unregister_class),
        Hook("DwmSetWindowAttribute", &RecordDwmSetWindowAttribute, &real_dwm_set_window_attribute),
        Hook("CoInitializeEx", &RecordCoInitializeEx, &real_co_initialize_ex),
        Hook("CoUninitialize", &RecordCoUninitialize, &real_co_uninitialize),
    };
    // A module handle is the address the module is loaded at, and the offsets in its headers count
    // from there: DOS header, NT headers, then the import directory.
    auto* base = reinterpret_cast<BYTE*>(module);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports =
        nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (imports.VirtualAddress == 0) {
        return;
    }
    // One descriptor for each imported library, ended by one whose Name is 0. The library's name
    // is not compared, so a function matches by its own name alone.
    for (auto* library =
             reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
         library->Name != 0; ++library) {
        if (library->OriginalFirstThunk == 0) {
            continue;  // no names to match
        }
        // Two parallel arrays: one still holds the imported names after loading, the other the
        // addresses the loader filled in. They must advance together, even past entries that are
        // skipped.
        auto* names = reinterpret_cast<const IMAGE_THUNK_DATA*>(base + library->OriginalFirstThunk);
        auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + library->FirstThunk);
        for (; names->u1.AddressOfData != 0; ++names, ++slots) {
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) {
                continue;
            }
            const auto* by_name =
                reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
            for (const ImportHook& hook : hooks) {
                if (std::strcmp(reinterpret_cast<const char*>(by_name->Name), hook.function) == 0) {
                    Redirect(&slots->u1.Function, hook);
                }
            }
        }
    }
}

}  // namespace

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
    // Thread notifications arrive here too. Installing again would save the Record functions as
    // the originals, and they would then call themselves without end.
    if (reason == DLL_PROCESS_ATTACH) {
        // A null name means the executable of the process, so calls made by other libraries, this
        // one included, are not redirected.
        InstallImportHooks(GetModuleHandleW(nullptr));
    }
    return TRUE;
}
