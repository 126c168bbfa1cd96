#include "single_instance.h"

#include "window_class_registrar.h"

namespace {

// "Local\": the namespace of this session, so another user's session has a panel of its own.
constexpr wchar_t kMutexName[] = L"Local\\TalvirProctylPanel";

}  // namespace

SingleInstance::SingleInstance() {
    mutex_ = CreateMutexW(nullptr, FALSE, kMutexName);
    first_ = mutex_ == nullptr || GetLastError() != ERROR_ALREADY_EXISTS;
}

SingleInstance::~SingleInstance() {
    if (mutex_ != nullptr) {
        CloseHandle(mutex_);
    }
}

void BringFirstPanelToFront() {
    HWND first = FindWindowW(kHostWindowClassName, nullptr);
    if (first == nullptr) {
        return;
    }
    if (IsIconic(first)) {
        ShowWindow(first, SW_RESTORE);
    } else if (!IsWindowVisible(first)) {
        return;
    }
    // This start was just made by the person, so Windows lets it hand the foreground on.
    SetForegroundWindow(first);
}
