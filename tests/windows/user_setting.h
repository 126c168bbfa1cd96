#pragma once

#include <windows.h>

#include <string>
#include <vector>

// One value under HKEY_CURRENT_USER of the test prefix, changed for the hosts started next and
// put back as it was when the object goes. Wine applies such settings from the next process on.
class ScopedUserSetting {
public:
    ScopedUserSetting(std::wstring key, std::wstring name);
    ~ScopedUserSetting();
    ScopedUserSetting(const ScopedUserSetting&) = delete;
    ScopedUserSetting& operator=(const ScopedUserSetting&) = delete;

    void SetDword(DWORD value);
    void SetString(const std::wstring& value);
    void Remove();

private:
    void Write(DWORD type, const void* data, DWORD size);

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
