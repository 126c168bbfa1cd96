// The resources built into proctyl_host.exe, read from the file as the shell would.
#include <windows.h>

#include <cstring>
#include <set>
#include <string>

#include "groups.h"
#include "host_process.h"

namespace {

#pragma pack(push, 2)
// One entry of the group as it lies in the file: 14 bytes, with `bytes` at offset 8 and `icon_id`
// at 12. The 2-byte packing matters: with default alignment the struct would grow to 16 bytes and
// each entry after the first would be read from the wrong place.
struct IconGroupEntry {
    BYTE width;  // 0 means 256
    BYTE height;
    BYTE colour_count;
    BYTE reserved;
    WORD planes;
    WORD bit_count;
    DWORD bytes;
    WORD icon_id;
};
// Six bytes of header, then `count` entries back to back. The array is declared with one element
// but indexed up to `count`, so it is only to be used through a pointer into the resource.
struct IconGroup {
    WORD reserved;
    WORD type;
    WORD count;
    IconGroupEntry entries[1];
};
#pragma pack(pop)

constexpr int kAppIconId = 101;
const std::wstring kHostPath = TestProgramFolder() + L"\\proctyl_host.exe";

struct Resource {
    const BYTE* data = nullptr;
    DWORD size = 0;
};

// Gives an empty Resource when there is no such name and type, so callers test `data` before
// reading. The pointer leads into the loaded module, not to a copy, and must not be used after the
// module is freed.
Resource Find(HMODULE module, LPCWSTR name, LPCWSTR type) {
    HRSRC found = FindResourceW(module, name, type);
    if (found == nullptr) {
        return {};
    }
    return {static_cast<const BYTE*>(LockResource(LoadResource(module, found))),
            SizeofResource(module, found)};
}

// Width and bits per pixel of one icon image, stored as PNG or as a device-independent bitmap.
struct IconImage {
    int width;
    int height;
    int bits_per_pixel;
};

// PNG stores its numbers with the highest byte first: 00 00 01 00 is 256. Each shifted byte is
// widened to DWORD first, so a high top byte does not run into the sign bit of an int.
DWORD BigEndian(const BYTE* bytes) {
    return (DWORD{bytes[0]} << 24) | (DWORD{bytes[1]} << 16) | (DWORD{bytes[2]} << 8) | bytes[3];
}

// Tells the two formats apart by the PNG signature. In a PNG, 8 bytes of signature, 4 of chunk
// length and 4 of chunk name come before the width at offset 16; the 13 bytes of IHDR data end at
// 29, hence the smallest size accepted.
IconImage ReadIconImage(const Resource& icon) {
    static constexpr BYTE kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (icon.size >= 29 && std::memcmp(icon.data, kPngSignature, 8) == 0) {
        const BYTE* header = icon.data + 16;  // IHDR's data
        const int depth = header[8];
        const int colour_type = header[9];
        // Colour type 6 is RGB with alpha and 2 is plain RGB. The depth is for one channel, so 8
        // bits in type 6 give 8 * 4 = 32 bits per pixel.
        const int channels = colour_type == 6 ? 4 : colour_type == 2 ? 3 : 1;
        return {static_cast<int>(BigEndian(header)), static_cast<int>(BigEndian(header + 4)),
                depth * channels};
    }
    // A 32-pixel icon has a biHeight of 64 here, which is halved below.
    BITMAPINFOHEADER bitmap = {};
    std::memcpy(&bitmap, icon.data, sizeof(bitmap));
    // The height counts the colour bitmap and the mask.
    return {bitmap.biWidth, bitmap.biHeight / 2, bitmap.biBitCount};
}

class HostResources {
public:
    // Loaded as data, the program's code does not run and its imports are not resolved; only its
    // resources can be looked up.
    HostResources()
        : module_(LoadLibraryExW(kHostPath.c_str(), nullptr,
                                 LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)) {}
    ~HostResources() {
        if (module_ != nullptr) {
            FreeLibrary(module_);
        }
    }
    HMODULE get() const { return module_; }

private:
    HMODULE module_;
};

// Checks the group's directory against the images it points to: each entry's id leads to an
// RT_ICON resource, whose length and own header must agree with what the entry says.
void IconGroupHasSevenSizes(Check& check) {
    HostResources host;
    const Resource group = Find(host.get(), MAKEINTRESOURCEW(kAppIconId), RT_GROUP_ICON);
    if (!check.Expect(group.data != nullptr, "icon group 101")) {
        return;
    }
    const auto* header = reinterpret_cast<const IconGroup*>(group.data);
    check.ExpectEqual(header->type, WORD{1}, "an icon group");
    check.ExpectEqual(header->count, WORD{7}, "seven images");
    std::set<int> sizes;
    for (WORD i = 0; i < header->count; ++i) {
        const IconGroupEntry& entry = header->entries[i];
        // A width of 256 does not fit in a BYTE, so the group stores it as 0.
        const int size = entry.width == 0 ? 256 : entry.width;
        sizes.insert(size);
        const std::string label = "image " + std::to_string(size);
        check.ExpectEqual(entry.bit_count, WORD{32}, label + ": 32 bits per pixel in the group");
        const Resource icon = Find(host.get(), MAKEINTRESOURCEW(entry.icon_id), RT_ICON);
        if (!check.Expect(icon.data != nullptr, label + ": its image exists")) {
            continue;
        }
        check.ExpectEqual(icon.size, entry.bytes, label + ": size as the group says");
        const IconImage image = ReadIconImage(icon);
        check.ExpectEqual(image.width, size, label + ": width");
        check.ExpectEqual(image.height, size, label + ": height");
        check.ExpectEqual(image.bits_per_pixel, 32, label + ": 32 bits per pixel in the image");
    }
    // A set drops duplicates, so together with the count of seven this means that each size occurs
    // exactly once.
    check.Expect(sizes == std::set<int>{16, 24, 32, 48, 64, 128, 256},
                 "sizes 16, 24, 32, 48, 64, 128 and 256");
    check.Expect(
        LoadImageW(host.get(), MAKEINTRESOURCEW(kAppIconId), IMAGE_ICON, 32, 32, 0) != nullptr,
        "Windows loads the 32-pixel icon");
}

// The block in the path is named by language and code page in hexadecimal: 0409 is 1033 and 04B0
// is 1200, the pair the translation check expects. A missing string comes back as "(missing)", so
// the comparison fails with readable text.
std::wstring VersionString(const std::vector<BYTE>& block, const std::wstring& name) {
    void* value = nullptr;
    UINT length = 0;
    const std::wstring path = L"\\StringFileInfo\\040904B0\\" + name;
    if (!VerQueryValueW(block.data(), path.c_str(), &value, &length) || length == 0) {
        return L"(missing)";
    }
    return static_cast<const wchar_t*>(value);
}

std::string Narrow(const std::wstring& text) {
    return std::string(text.begin(), text.end());  // the version strings are ASCII
}

void VersionBlockNamesTheProduct(Check& check) {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(kHostPath.c_str(), &ignored);
    std::vector<BYTE> block(size);
    if (!check.Expect(size > 0 && GetFileVersionInfoW(kHostPath.c_str(), 0, size, block.data()),
                      "a version block")) {
        return;
    }
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    if (check.Expect(
            VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) &&
                length >= sizeof(VS_FIXEDFILEINFO),
            "fixed version")) {
        // Each DWORD holds two parts of the version, the first in the high word: 0.15 is (0 << 16)
        // | 15, and .0.37 is (0 << 16) | 37.
        check.ExpectEqual(fixed->dwFileVersionMS, DWORD{(0u << 16) | 15u}, "file version 0.15");
        check.ExpectEqual(fixed->dwFileVersionLS, DWORD{(0u << 16) | 37u}, "file version .0.37");
        check.ExpectEqual(fixed->dwProductVersionMS, DWORD{15u}, "product version 0.15");
        check.ExpectEqual(fixed->dwProductVersionLS, DWORD{37u}, "product version .0.37");
        check.ExpectEqual(fixed->dwFileType, DWORD{VFT_APP}, "an application");
    }
    WORD* translation = nullptr;
    // The translation is a pair of WORDs, language then code page, so fewer than 4 bytes could not
    // be read as one.
    if (check.Expect(VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation",
                                    reinterpret_cast<void**>(&translation), &length) &&
                         length >= 4,
                     "a translation")) {
        check.ExpectEqual(translation[0], WORD{1033}, "language 1033");
        check.ExpectEqual(translation[1], WORD{1200}, "Unicode strings");
    }
    const std::pair<const wchar_t*, const char*> strings[] = {
        {L"CompanyName", "Talvir"},
        {L"FileDescription", "Talvir Proctyl"},
        {L"FileVersion", "0.15.0+37"},
        {L"InternalName", "proctyl_host"},
        {L"OriginalFilename", "proctyl_host.exe"},
        {L"ProductName", "Talvir Proctyl"},
        {L"ProductVersion", "0.15.0+37"},
    };
    for (const auto& [name, expected] : strings) {
        check.ExpectEqual(Narrow(VersionString(block, name)), std::string(expected), Narrow(name));
    }
}

// Called once for each resource name; `count` carries the address of the caller's int. Returning
// TRUE keeps the enumeration going, as FALSE would stop it at the first name.
BOOL CALLBACK CountName(HMODULE, LPCWSTR, LPWSTR, LONG_PTR count) {
    ++*reinterpret_cast<int*>(count);
    return TRUE;
}

void ManifestAsksForTheRightStart(Check& check) {
    HostResources host;
    int manifests = 0;
    EnumResourceNamesW(host.get(), RT_MANIFEST, CountName, reinterpret_cast<LONG_PTR>(&manifests));
    check.ExpectEqual(manifests, 1, "one manifest");
    const Resource manifest = Find(host.get(), MAKEINTRESOURCEW(1), RT_MANIFEST);
    if (!check.Expect(manifest.data != nullptr, "the process manifest (1)")) {
        return;
    }
    // The resource is not null-terminated text, so the string is built from its size.
    const std::string text(reinterpret_cast<const char*>(manifest.data), manifest.size);
    check.Expect(text.find("<requestedExecutionLevel level=\"asInvoker\"") != std::string::npos,
                 "runs as invoker");
    check.Expect(text.find(">PerMonitorV2</dpiAwareness>") != std::string::npos,
                 "per-monitor DPI awareness, version 2");
    const std::string windows10 = "<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>";
    check.Expect(text.find(windows10) != std::string::npos, "supports Windows 10 and later");
    // The first and last match are at the same place only if there is one entry. They would also
    // be equal with no entry at all, which the check before this one rules out.
    check.Expect(text.find("<supportedOS") == text.rfind("<supportedOS"), "no older Windows named");
}

}  // namespace

std::vector<TestCase> ResourceTests() {
    return {
        {"icon group 101 has the seven sizes at 32 bits", IconGroupHasSevenSizes},
        {"version block names the product", VersionBlockNamesTheProduct},
        {"manifest: as invoker, PerMonitorV2, Windows 10", ManifestAsksForTheRightStart},
    };
}
