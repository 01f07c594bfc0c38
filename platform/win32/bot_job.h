// The job object that ends the bot's process tree with the launcher.
#pragma once

#include <windows.h>

#include <vector>

namespace bf::win32 {

// The launcher's one job for its bot trees: the system ends every process in
// it once the last handle on it closes, which is the launcher's own when the
// launcher ends, however it ends. Made on first use and never closed; null
// when it cannot be made.
HANDLE botJob();

// A job that ends its processes when its last handle closes; null on failure.
HANDLE createKillOnCloseJob();

// Puts a process into `job` as CreateProcessW creates it, so that nothing it
// starts escapes the job: apply() copies the start-up information into an
// extended one held here, which must live until CreateProcessW returns.
class JobStart {
public:
    explicit JobStart(HANDLE job);
    ~JobStart();
    JobStart(const JobStart &) = delete;
    JobStart &operator=(const JobStart &) = delete;

    bool valid() const { return m_valid; }
    void apply(STARTUPINFOW *&startupInfo, DWORD &creationFlags);

private:
    HANDLE m_job;
    std::vector<char> m_buffer;
    STARTUPINFOEXW m_info{};
    bool m_valid = false;
};

// Whether the process has ended; its handle keeps its id from passing to another process.
bool processHasEnded(HANDLE process);

} // namespace bf::win32
