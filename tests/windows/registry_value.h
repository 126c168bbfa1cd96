#pragma once

#include <windows.h>

#include <string>
#include <vector>

// One value of the test prefix's registry, under HKEY_CURRENT_USER unless another root is given,
// changed for the hosts started next and put back as it was when the object goes. Wine applies
// such settings from the next process on. An empty name is the key's default value.
class ScopedRegistryValue {
public:
    ScopedRegistryValue(std::wstring key, std::wstring name, HKEY root = HKEY_CURRENT_USER);
    ~ScopedRegistryValue();
    ScopedRegistryValue(const ScopedRegistryValue&) = delete;
    ScopedRegistryValue& operator=(const ScopedRegistryValue&) = delete;

    void SetDword(DWORD value);
    void SetString(const std::wstring& value);
    void Remove();

private:
    void Write(DWORD type, const void* data, DWORD size);

    HKEY root_;
    std::wstring key_;
    std::wstring name_;
    bool existed_ = false;
    DWORD type_ = REG_NONE;
    std::vector<BYTE> data_;
};

inline constexpr wchar_t kDesktopKey[] = L"Control Panel\\Desktop";
inline constexpr wchar_t kDpiValue[] = L"LogPixels";
inline constexpr wchar_t kPersonalizeKey[] =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
inline constexpr wchar_t kLightThemeValue[] = L"AppsUseLightTheme";
