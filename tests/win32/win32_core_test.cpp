// The Qt-free Win32 functions of the host and the platform layer under Wine.
#include "check.h"

#include "host/win32/command_line.h"
#include "host/win32/instance_guard.h"
#include "host/win32/process_setup.h"
#include "host/win32/title_bar.h"
#include "host/win32/version_info.h"
#include "platform/win32/dpapi.h"
#include "platform/win32/machine_guid.h"
#include "platform/win32/system_program.h"
#include "platform/win32/wide_text.h"

#include <windows.h>
#include <objbase.h>

#include <thread>

using namespace bf::win32;

namespace {

std::wstring exeFolder()
{
    const std::wstring exe = hostExecutablePath();
    // Cut before the last backslash, so callers add their own: C:\\t\\a.exe gives C:\\t.
    return exe.substr(0, exe.find_last_of(L'\\'));
}

// Splits whole command lines and compares the arguments as UTF-8, then checks the text conversions
// on their own, null and malformed input included.
void commandLines()
{
    struct Row {
        const wchar_t *line;
        std::vector<std::string> args;
    };
    // The program's name is dropped from the result, so a line with nothing else gives no
    // arguments. An empty quoted argument still counts as one, and text that cannot be converted
    // becomes an empty argument that keeps its place, so the ones after it do not move up.
    const std::vector<Row> rows = {
        {L"launcher_bf.exe", {}},
        {L"\"C:\\Program Files\\Quenvale\\launcher_bf.exe\" \"a b\" c d\\\"e", {"a b", "c", "d\"e"}},
        {L"launcher_bf.exe \u00fc\u20ac", {"\xc3\xbc\xe2\x82\xac"}},
        {L"launcher_bf.exe \xd800 next", {"", "next"}}, // a lone surrogate
        {L"launcher_bf.exe \"\"", {""}},
    };
    for (const Row &row : rows) {
        const auto args = splitCommandLine(row.line);
        // With unequal counts the loop below could read past the end of the expected list, so the
        // row ends here.
        if (!CHECK_EQ(args.size(), row.args.size()))
            continue;
        for (std::size_t i = 0; i < args.size(); ++i)
            CHECK_EQ(args[i], row.args[i]);
    }
    CHECK(splitCommandLine(nullptr).empty());
    CHECK_EQ(wideToUtf8(static_cast<const wchar_t *>(nullptr)), std::string());
    CHECK_EQ(wideToUtf8(L"\u00fc\u20ac"), std::string("\xc3\xbc\xe2\x82\xac"));
    CHECK_EQ(utf8ToWide("\xc3\xbc\xe2\x82\xac"), std::wstring(L"\u00fc\u20ac"));
    // The byte FF never occurs in UTF-8; the conversion gives an empty string, not a replacement
    // character.
    CHECK_EQ(utf8ToWide("\xff"), std::wstring());
}

// A registry key of the current user for the life of one object. The process id in its path keeps
// test programs running at the same time apart.
struct ScratchKey {
    std::wstring path = L"Software\\QuenvaleTests\\" + std::to_wstring(::GetCurrentProcessId());
    HKEY key = nullptr;
    ScratchKey()
    {
        ::RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
    }
    // Deletes the key with its values, so the next object starts from an empty one; the parent key
    // QuenvaleTests stays.
    ~ScratchKey()
    {
        ::RegCloseKey(key);
        ::RegDeleteTreeW(HKEY_CURRENT_USER, path.c_str());
    }
};

// Reads the setting from a scratch key in place of the user's real one. An empty result means that
// there is no usable setting, which is not the same as light.
void titleBarSetting()
{
    enum Kind { Dword, Text, Missing };
    struct Row {
        const char *name;
        Kind kind;
        DWORD value;
        std::optional<bool> dark;
    };
    for (const Row &row : std::vector<Row>{
             {"0 is dark", Dword, 0, true},
             {"1 is light", Dword, 1, false},
             {"missing leaves it", Missing, 0, std::nullopt},
             {"text leaves it", Text, 0, std::nullopt},
         }) {
        // Made anew for each row, so the "missing" row cannot see a value written by the rows
        // before it.
        ScratchKey scratch;
        if (row.kind == Dword)
            ::RegSetValueExW(scratch.key, L"AppsUseLightTheme", 0, REG_DWORD,
                             reinterpret_cast<const BYTE *>(&row.value), sizeof(DWORD));
        // The digit and its terminator take 4 bytes on Windows, as many as a DWORD, so the value's
        // type has to rule it out, not its size.
        if (row.kind == Text)
            ::RegSetValueExW(scratch.key, L"AppsUseLightTheme", 0, REG_SZ, reinterpret_cast<const BYTE *>(L"0"),
                             2 * sizeof(wchar_t));
        // Compares the optionals whole, so that empty and false differ. CHECK_EQ would not compile
        // here, as show() has no text for an optional; the row's name is printed instead.
        if (!CHECK(darkTitleBarSetting(HKEY_CURRENT_USER, scratch.path.c_str()) == row.dark))
            std::printf("  row: %s\n", row.name);
    }
}

// For WM_SETTINGCHANGE the lParam points to the name of the changed area and may be null, so the
// function must cope with a null there. The colour message counts without an area.
void themeChangeMessages()
{
    struct Row {
        UINT message;
        const wchar_t *area;
        bool applies;
    };
    for (const Row &row : std::vector<Row>{
             {WM_DWMCOLORIZATIONCOLORCHANGED, nullptr, true},
             {WM_SETTINGCHANGE, L"ImmersiveColorSet", true},
             {WM_SETTINGCHANGE, L"intl", false},
             {WM_SETTINGCHANGE, nullptr, false},
             {WM_SIZE, nullptr, false},
         })
        CHECK_EQ(isThemeChangeMessage(row.message, 0, reinterpret_cast<LPARAM>(row.area)), row.applies);
}

// A message as the window procedure receives it; its time and cursor position
// play no part in the watch.
MSG sent(HWND window, UINT message, LPARAM lParam = 0)
{
    MSG msg{};
    msg.hwnd = window;
    msg.message = message;
    msg.lParam = lParam;
    return msg;
}

// The host's message filter: only its own window's theme messages, decided by
// the handle it was given, and nothing after that window's last message.
void titleBarWatchOfOneWindow()
{
    // No window is created: the handles are made-up numbers that only have to differ from each
    // other.
    const HWND own = reinterpret_cast<HWND>(static_cast<UINT_PTR>(0x1234));
    const HWND other = reinterpret_cast<HWND>(static_cast<UINT_PTR>(0x5678));
    const LPARAM immersive = reinterpret_cast<LPARAM>(L"ImmersiveColorSet");
    struct Row {
        const char *name;
        std::vector<MSG> before; // sent to the watch first
        MSG msg;
        bool update;
    };
    for (const Row &row : std::vector<Row>{
             {"own colour change", {}, sent(own, WM_DWMCOLORIZATIONCOLORCHANGED), true},
             {"own light/dark switch", {}, sent(own, WM_SETTINGCHANGE, immersive), true},
             {"own other message", {}, sent(own, WM_SIZE), false},
             {"another window's change", {}, sent(other, WM_DWMCOLORIZATIONCOLORCHANGED), false},
             {"no window", {}, sent(nullptr, WM_DWMCOLORIZATIONCOLORCHANGED), false},
             {"after its destruction",
              {sent(own, WM_DESTROY), sent(own, WM_NCDESTROY)},
              sent(own, WM_DWMCOLORIZATIONCOLORCHANGED),
              false},
             {"another window's destruction",
              {sent(other, WM_NCDESTROY)},
              sent(own, WM_DWMCOLORIZATIONCOLORCHANGED),
              true},
         }) {
        // The watch remembers the destruction of its window between calls, so each row needs a new
        // one.
        TitleBarThemeWatch watch(own);
        // The messages leading up to the checked one must not ask for an update either.
        for (const MSG &m : row.before)
            CHECK(!watch.wantsUpdate(m));
        // After WM_NCDESTROY the system may give the same handle value to another window, so a
        // matching handle alone is no longer enough.
        if (!CHECK_EQ(watch.wantsUpdate(row.msg), row.update))
            std::printf("  row: %s\n", row.name);
    }
    // A watch made before the window has a handle watches nothing.
    TitleBarThemeWatch none(nullptr);
    // Both handles are null here, so a bare comparison of the two would wrongly match.
    CHECK(!none.wantsUpdate(sent(nullptr, WM_DWMCOLORIZATIONCOLORCHANGED)));
}

// Seals and opens an empty text, a UTF-8 text and binary data, then checks that damaged and empty
// input give no value.
void dpapiRoundTrip()
{
    std::string binary(4096, '\0');
    // As 7 is odd, each run of 256 bytes holds every byte value once, zero included: i = 37 gives
    // 259, stored as 3. A conversion that stopped at a zero byte would show.
    for (std::size_t i = 0; i < binary.size(); ++i)
        binary[i] = static_cast<char>(i * 7);
    for (const std::string &plain : {std::string(), std::string("token-\xc3\xbc\xe2\x82\xac"), binary}) {
        const auto sealed = dpapiProtect(plain, L"launcher_bf");
        if (!CHECK(sealed.has_value()))
            continue;
        // The empty text is left out, since find() reports it at position 0 of any string.
        CHECK(plain.empty() || sealed->find(plain) == std::string::npos);
        const auto opened = dpapiUnprotect(*sealed);
        CHECK(opened.has_value() && *opened == plain);
        // Half of a sealed blob must fail as a whole, not give part of the text.
        CHECK(!dpapiUnprotect(sealed->substr(0, sealed->size() / 2)).has_value());
    }
    CHECK(!dpapiUnprotect("").has_value());
}

void machineGuidAndSystemPrograms()
{
    const auto id = readMachineGuid();
    // 32 hex digits and 4 hyphens make 36 characters, the first hyphen after 8 digits, so braces
    // around the id would fail. The size is tested first, which keeps at(8) in range.
    CHECK(id.has_value() && id->size() == 36 && id->at(8) == '-');

    const std::wstring taskkill = taskkillPath();
    wchar_t system[MAX_PATH];
    const UINT n = ::GetSystemDirectoryW(system, MAX_PATH);
    // The returned length does not count the terminator, so it is the exact length of the folder's
    // name. The expected path comes from the system folder, not from a search along PATH.
    CHECK_EQ(taskkill, std::wstring(system, n) + L"\\taskkill.exe");
    CHECK(::GetFileAttributesW(taskkill.c_str()) != INVALID_FILE_ATTRIBUTES);
}

// Checks that ComApartment undoes its own COM initialisation and leaves alone one that the thread
// already had.
void comApartment()
{
    struct Row {
        const char *name;
        bool threadAlreadyMultithreaded;
        bool initialises;
        // S_OK means that the thread had no apartment left, S_FALSE that it was still
        // multithreaded. A single-threaded apartment left behind would give RPC_E_CHANGED_MODE
        // instead.
        HRESULT afterwards; // a multithreaded init on the same thread after the object is gone
    };
    for (const Row &row : std::vector<Row>{
             {"fresh thread", false, true, S_OK},
             {"thread already multithreaded", true, false, S_FALSE},
         }) {
        // COM is initialised per thread, so each row gets a fresh one. Joining it at once keeps
        // the captured row alive and the rows in order.
        std::thread([&row] {
            if (row.threadAlreadyMultithreaded)
                ::CoInitializeEx(nullptr, COINIT_MULTITHREADED);
            bool initialised = false;
            {
                // The inner block ends the object's life before the thread's state is examined
                // below.
                ComApartment apartment;
                initialised = apartment.initialised();
            }
            CHECK_EQ(initialised, row.initialises);
            // Had it uninitialised what it did not initialise, the thread would have lost its apartment.
            const HRESULT after = ::CoInitializeEx(nullptr, COINIT_MULTITHREADED);
            if (!CHECK_EQ(after, row.afterwards))
                std::printf("  row: %s\n", row.name);
            ::CoUninitialize();
            // A CoInitializeEx that returns S_FALSE counts too and needs its own CoUninitialize,
            // so this thread owes two where a fresh one owes one.
            if (row.threadAlreadyMultithreaded)
                ::CoUninitialize();
        }).join();
    }
}

void versionResource()
{
    // Read from instance_host.exe, which has to lie in the same folder as this test.
    const std::wstring host = exeFolder() + L"\\instance_host.exe";
    const auto strings = readVersionStrings(host);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"CompanyName", "com.brackenforge"}, {"FileDescription", "Quenvale"},         {"FileVersion", "1.1.17+22"},
        {"InternalName", "launcher_bf"},     {"OriginalFilename", "launcher_bf.exe"}, {"ProductName", "launcher_bf"},
        {"ProductVersion", "1.1.17+22"},
    };
    // Looks up the expected names only; further strings in the resource do not fail the test.
    for (const auto &[name, value] : expected) {
        const auto it = strings.find(name);
        if (CHECK(it != strings.end()))
            CHECK_EQ(it->second, value);
    }

    // Fixed version, icon group and manifest of the same executable.
    DWORD ignored = 0;
    // The size is 0 when there is no version resource; the empty buffer then stops the check below
    // before the resource is read.
    std::vector<unsigned char> data(::GetFileVersionInfoSizeW(host.c_str(), &ignored));
    VS_FIXEDFILEINFO *fixed = nullptr;
    UINT size = 0;
    CHECK(!data.empty() && ::GetFileVersionInfoW(host.c_str(), 0, static_cast<DWORD>(data.size()), data.data())
          && ::VerQueryValueW(data.data(), L"\\", reinterpret_cast<void **>(&fixed), &size));
    // Points into data and is not freed on its own; it stays null when the query failed.
    if (fixed) {
        // The major number is in the high word and the minor in the low one, so 1.1 is 0x00010001.
        CHECK_EQ(fixed->dwFileVersionMS, DWORD((1u << 16) | 1u));
        // Third and fourth number: the 22 after the plus sign of "1.1.17+22" becomes the fourth,
        // giving 0x00110016.
        CHECK_EQ(fixed->dwFileVersionLS, DWORD((17u << 16) | 22u));
        CHECK_EQ(fixed->dwProductVersionLS, DWORD((17u << 16) | 22u));
    }
    // Mapped as data, so that the resources can be read without running the program's code or
    // loading the libraries it needs.
    HMODULE image = ::LoadLibraryExW(host.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (CHECK(image)) {
        HRSRC group = ::FindResourceW(image, MAKEINTRESOURCEW(101), MAKEINTRESOURCEW(14)); // RT_GROUP_ICON
        if (CHECK(group)) {
            const auto *dir = static_cast<const WORD *>(::LockResource(::LoadResource(image, group)));
            // The group starts with three WORDs: reserved, type and the number of images, so index
            // 2 is the count.
            CHECK_EQ(dir[2], WORD(7)); // 16, 24, 32, 48, 64, 128 and 256 pixels
        }
        HRSRC manifest = ::FindResourceW(image, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24)); // RT_MANIFEST
        if (CHECK(manifest)) {
            // A resource need not end in a zero, so its length comes from SizeofResource. The
            // string is a copy, as the mapped bytes go with FreeLibrary.
            const std::string text(static_cast<const char *>(::LockResource(::LoadResource(image, manifest))),
                                   ::SizeofResource(image, manifest));
            for (const char *part : {"level=\"asInvoker\"", "uiAccess=\"false\"", "PerMonitorV2",
                                     "8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a", ">true</longPathAware>"})
                CHECK(text.find(part) != std::string::npos);
        }
        ::FreeLibrary(image);
    }
    // This test has no version resource at all.
    CHECK(readVersionStrings(hostExecutablePath()).empty());
}

// Company and product fall back separately, and an empty string counts as missing: an empty
// company beside the product "tool" gives the default company and still "tool".
void dataFolderNamesFallBack()
{
    struct Row {
        std::map<std::string, std::string> strings;
        std::string company;
        std::string product;
    };
    for (const Row &row : std::vector<Row>{
             {{{"CompanyName", "com.acme"}, {"ProductName", "tool"}}, "com.acme", "tool"},
             {{{"CompanyName", ""}, {"ProductName", "tool"}}, "com.brackenforge", "tool"},
             {{{"CompanyName", "com.acme"}}, "com.acme", "launcher_bf"},
             {{}, "com.brackenforge", "launcher_bf"},
         }) {
        const auto names = dataFolderNames(row.strings, "com.brackenforge", "launcher_bf");
        CHECK_EQ(names.company, row.company);
        CHECK_EQ(names.product, row.product);
    }
}

// Last: it changes how this process looks up libraries.
void plantedLibraryIsNotLoaded()
{
    wchar_t temp[MAX_PATH];
    ::GetTempPathW(MAX_PATH, temp);
    const std::wstring work = std::wstring(temp) + L"bf_dll_" + std::to_wstring(::GetCurrentProcessId());
    ::CreateDirectoryW(work.c_str(), nullptr);
    // The probe is kept in a subfolder, since directly beside the executable a load by bare name
    // would find it without the working folder.
    CHECK(::CopyFileW((exeFolder() + L"\\probe\\bf_probe.dll").c_str(), (work + L"\\bf_probe.dll").c_str(), FALSE));
    CHECK(::SetCurrentDirectoryW(work.c_str()));

    // The default search finds it in the working folder: the probe is sound.
    HMODULE planted = ::LoadLibraryW(L"bf_probe.dll");
    CHECK(planted != nullptr);
    // Has to be unloaded: LoadLibraryW returns a module already in the process by its bare name,
    // whatever the search rules, and the check after the restriction would fail.
    if (planted)
        ::FreeLibrary(planted);

    CHECK(restrictDllSearch());
    // Same name and same working folder as in the load above, so only the restriction can account
    // for the different result.
    CHECK(::LoadLibraryW(L"bf_probe.dll") == nullptr);
    std::wstring absolute;
    // Libraries are still reached by a path relative to the executable's folder; the full path
    // used is handed back when asked for.
    HMODULE beside = loadLibraryBesideExecutable(L"probe\\bf_probe.dll", &absolute);
    CHECK(beside != nullptr);
    CHECK_EQ(absolute, exeFolder() + L"\\probe\\bf_probe.dll");
    CHECK(loadLibraryBesideExecutable(L"probe\\missing.dll") == nullptr);
}

} // namespace

int main()
{
    // run() calls the cases in list order within this one process, so new ones belong before the
    // last. Its result is the exit code: 1 when a case failed.
    return bf::check::run({
        {"commandLines", commandLines},
        {"titleBarSetting", titleBarSetting},
        {"themeChangeMessages", themeChangeMessages},
        {"titleBarWatchOfOneWindow", titleBarWatchOfOneWindow},
        {"dpapiRoundTrip", dpapiRoundTrip},
        {"machineGuidAndSystemPrograms", machineGuidAndSystemPrograms},
        {"comApartment", comApartment},
        {"versionResource", versionResource},
        {"dataFolderNamesFallBack", dataFolderNamesFallBack},
        {"plantedLibraryIsNotLoaded", plantedLibraryIsNotLoaded},
    });
}
