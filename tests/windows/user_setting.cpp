/*
 * Saves the type and bytes of one registry value on construction and puts them back on
 * destruction, or deletes the value if there was none to read. The setters and the restoring both
 * go through Write.
 */
#include "user_setting.h"

ScopedUserSetting::ScopedUserSetting(std::wstring key, std::wstring name)
    : key_(std::move(key)), name_(std::move(name)) {
    DWORD size = 0;
    // The first call, without a buffer, only asks for the size; the second fills the buffer.
    if (RegGetValueW(HKEY_CURRENT_USER, key_.c_str(), name_.c_str(), RRF_RT_ANY, &type_, nullptr,
                     &size) == ERROR_SUCCESS) {
        data_.resize(size);
        existed_ = RegGetValueW(HKEY_CURRENT_USER, key_.c_str(), name_.c_str(), RRF_RT_ANY, &type_,
                                data_.data(), &size) == ERROR_SUCCESS;
    }
}

ScopedUserSetting::~ScopedUserSetting() {
    if (existed_) {
        Write(type_, data_.data(), static_cast<DWORD>(data_.size()));
    } else {
        Remove();
    }
}

void ScopedUserSetting::SetDword(DWORD value) {
    Write(REG_DWORD, &value, sizeof(value));
}

void ScopedUserSetting::SetString(const std::wstring& value) {
    // The size is in bytes and includes the closing zero: two characters give (2 + 1) * 2 = 6.
    Write(REG_SZ, value.c_str(), static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
}

void ScopedUserSetting::Remove() {
    RegDeleteKeyValueW(HKEY_CURRENT_USER, key_.c_str(), name_.c_str());
}

void ScopedUserSetting::Write(DWORD type, const void* data, DWORD size) {
    RegSetKeyValueW(HKEY_CURRENT_USER, key_.c_str(), name_.c_str(), type, data, size);
}
