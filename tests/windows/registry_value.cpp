/*
 * The constructor reads the value's type and data, the setters write over the value, and the
 * destructor writes the data back, or deletes the value if none could be read.
 */
#include "registry_value.h"

ScopedRegistryValue::ScopedRegistryValue(std::wstring key, std::wstring name, HKEY root)
    : root_(root), key_(std::move(key)), name_(std::move(name)) {
    DWORD size = 0;
    if (RegGetValueW(root_, key_.c_str(), name_.c_str(), RRF_RT_ANY, &type_, nullptr, &size) ==
        ERROR_SUCCESS) {
        data_.resize(size);
        existed_ = RegGetValueW(root_, key_.c_str(), name_.c_str(), RRF_RT_ANY, &type_,
                                data_.data(), &size) == ERROR_SUCCESS;
    }
}

ScopedRegistryValue::~ScopedRegistryValue() {
    if (existed_) {
        Write(type_, data_.data(), static_cast<DWORD>(data_.size()));
    } else {
        Remove();
    }
}

void ScopedRegistryValue::SetDword(DWORD value) {
    Write(REG_DWORD, &value, sizeof(value));
}

void ScopedRegistryValue::SetString(const std::wstring& value) {
    // The registry wants bytes, with the terminating null counted: "ab" is (2 + 1) * 2 = 6 bytes.
    Write(REG_SZ, value.c_str(), static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
}

void ScopedRegistryValue::Remove() {
    RegDeleteKeyValueW(root_, key_.c_str(), name_.c_str());
}

void ScopedRegistryValue::Write(DWORD type, const void* data, DWORD size) {
    RegSetKeyValueW(root_, key_.c_str(), name_.c_str(), type, data, size);
}
