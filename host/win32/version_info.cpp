#include "host/win32/version_info.h"

#include "host/instance_hash.h"
#include "platform/win32/wide_text.h"

#include <windows.h>

#include <vector>

namespace bf::win32 {

namespace {
std::wstring hex4(unsigned value) { return hostcore::hex16<wchar_t>(value).substr(12); }
} // namespace

std::map<std::string, std::string> readVersionStrings(const std::wstring &file)
{
    std::map<std::string, std::string> strings;
    DWORD ignored = 0;
    const DWORD size = ::GetFileVersionInfoSizeW(file.c_str(), &ignored);
    if (size == 0)
        return strings;
    std::vector<unsigned char> data(size);
    if (!::GetFileVersionInfoW(file.c_str(), 0, size, data.data()))
        return strings;
    struct Translation {
        WORD language;
        WORD codePage;
    };
    Translation *translations = nullptr;
    UINT bytes = 0;
    if (!::VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void **>(&translations), &bytes)
        || bytes < sizeof(Translation))
        return strings;
    const std::wstring table =
        L"\\StringFileInfo\\" + hex4(translations[0].language) + hex4(translations[0].codePage) + L"\\";
    for (const wchar_t *name : {L"CompanyName", L"FileDescription", L"FileVersion", L"InternalName",
                                L"OriginalFilename", L"ProductName", L"ProductVersion"}) {
        wchar_t *value = nullptr;
        UINT length = 0;
        if (::VerQueryValueW(data.data(), (table + name).c_str(), reinterpret_cast<void **>(&value), &length) && value)
            strings[wideToUtf8(name)] = wideToUtf8(static_cast<const wchar_t *>(value));
    }
    return strings;
}

DataFolderNames dataFolderNames(const std::map<std::string, std::string> &versionStrings,
                                const std::string &fallbackCompany, const std::string &fallbackProduct)
{
    const auto pick = [&](const char *key, const std::string &fallback) {
        const auto it = versionStrings.find(key);
        return it == versionStrings.end() || it->second.empty() ? fallback : it->second;
    };
    return {pick("CompanyName", fallbackCompany), pick("ProductName", fallbackProduct)};
}

} // namespace bf::win32
