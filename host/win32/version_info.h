// The version resource of an executable, Qt-free.
#pragma once

#include <map>
#include <string>

namespace bf::win32 {

// The strings of the version resource's first string table (name to UTF-8
// value); empty when the file has no version resource.
std::map<std::string, std::string> readVersionStrings(const std::wstring &file);

struct DataFolderNames {
    std::string company;
    std::string product;
};

// The per-user data folder's names from the version resource's "CompanyName"
// and "ProductName"; each missing or empty one falls back to the build constant.
DataFolderNames dataFolderNames(const std::map<std::string, std::string> &versionStrings,
                                const std::string &fallbackCompany, const std::string &fallbackProduct);

} // namespace bf::win32
