#include "platform/win32/bot_job.h"

namespace bf::win32 {

HANDLE createKillOnCloseJob()
{
    HANDLE job = CreateJobObjectW(nullptr, nullptr);
    if (!job)
        return nullptr;
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    if (!SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits)) {
        CloseHandle(job);
        return nullptr;
    }
    return job;
}

HANDLE botJob()
{
    // Not inherited by any child: only this process holds it.
    static const HANDLE job = createKillOnCloseJob();
    return job;
}

JobStart::JobStart(HANDLE job) : m_job(job)
{
    if (!m_job)
        return;
    SIZE_T size = 0;
    InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
    if (size == 0)
        return;
    m_buffer.resize(size);
    auto *list = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(m_buffer.data());
    if (!InitializeProcThreadAttributeList(list, 1, 0, &size))
        return;
    if (!UpdateProcThreadAttribute(list, 0, PROC_THREAD_ATTRIBUTE_JOB_LIST, &m_job, sizeof m_job, nullptr, nullptr)) {
        DeleteProcThreadAttributeList(list);
        return;
    }
    m_info.lpAttributeList = list;
    m_valid = true;
}

JobStart::~JobStart()
{
    if (m_valid)
        DeleteProcThreadAttributeList(m_info.lpAttributeList);
}

void JobStart::apply(STARTUPINFOW *&startupInfo, DWORD &creationFlags)
{
    if (!m_valid)
        return;
    if (startupInfo)
        m_info.StartupInfo = *startupInfo;
    m_info.StartupInfo.cb = sizeof m_info;
    startupInfo = &m_info.StartupInfo;
    creationFlags |= EXTENDED_STARTUPINFO_PRESENT;
}

bool processHasEnded(HANDLE process) { return WaitForSingleObject(process, 0) == WAIT_OBJECT_0; }

} // namespace bf::win32
