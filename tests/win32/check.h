// A small harness for the Qt-free Win32 tests that run under Wine: named cases,
// table rows by loop, one line per failed check, each case's time and a closing count.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace bf::check {

struct State {
    std::atomic<int> failedChecks{0};
};
inline State &state()
{
    static State s;
    return s;
}

inline bool verify(bool ok, const char *what, const char *file, int line, const std::string &detail = {})
{
    if (!ok) {
        ++state().failedChecks;
        std::printf("  FAIL %s:%d: %s%s%s\n", file, line, what, detail.empty() ? "" : " -- ", detail.c_str());
        std::fflush(stdout);
    }
    return ok;
}

inline std::string show(const std::string &s) { return '"' + s + '"'; }
inline std::string show(const std::wstring &s)
{
    std::string out = "L\"";
    for (wchar_t c : s)
        out += (c >= 0x20 && c < 0x7f) ? static_cast<char>(c) : '?';
    return out + '"';
}
template <typename T>
std::string show(const T &v)
{
    return std::to_string(v);
}

struct Case {
    const char *name;
    std::function<void()> run;
};

// Runs every case; exit code 0 only when no check failed.
inline int run(const std::vector<Case> &cases)
{
    int passed = 0;
    int failed = 0;
    for (const Case &c : cases) {
        const int before = state().failedChecks;
        const auto started = std::chrono::steady_clock::now();
        c.run();
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
        const bool ok = state().failedChecks == before;
        std::printf("%s %s (%lld ms)\n", ok ? "PASS" : "FAIL", c.name, static_cast<long long>(ms.count()));
        std::fflush(stdout);
        ok ? ++passed : ++failed;
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}

} // namespace bf::check

#define CHECK(cond) ::bf::check::verify(static_cast<bool>(cond), #cond, __FILE__, __LINE__)
#define CHECK_EQ(actual, expected) \
    ::bf::check::verify((actual) == (expected), #actual " == " #expected, __FILE__, __LINE__, \
                        ::bf::check::show(actual) + " vs " + ::bf::check::show(expected))
