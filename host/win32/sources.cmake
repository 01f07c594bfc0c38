# The Qt-free Win32 sources: compiled into launcher_bf on Windows and
# cross-compiled with mingw-w64 for the tests under Wine.
get_filename_component(_bf_root ${CMAKE_CURRENT_LIST_DIR}/../.. ABSOLUTE)
set(BF_WIN32_HOST_CORE_SOURCES
  ${_bf_root}/host/win32/command_line.cpp
  ${_bf_root}/host/win32/instance_guard.cpp
  ${_bf_root}/host/win32/process_setup.cpp
  ${_bf_root}/host/win32/title_bar.cpp
  ${_bf_root}/host/win32/version_info.cpp
  ${_bf_root}/host/win32/window_cloak.cpp
  ${_bf_root}/host/win32/window_icon.cpp)
set(BF_WIN32_PLATFORM_CORE_SOURCES
  ${_bf_root}/platform/win32/bot_job.cpp
  ${_bf_root}/platform/win32/bot_processes.cpp
  ${_bf_root}/platform/file_ops.cpp
  ${_bf_root}/platform/win32/dpapi.cpp
  ${_bf_root}/platform/win32/file_ops_win32.cpp
  ${_bf_root}/platform/win32/long_path.cpp
  ${_bf_root}/platform/loopback_reach.cpp
  ${_bf_root}/platform/win32/loopback_listeners_win32.cpp
  ${_bf_root}/platform/win32/machine_guid.cpp
  ${_bf_root}/platform/win32/powershell_text.cpp
  ${_bf_root}/platform/win32/system_program.cpp
  ${_bf_root}/platform/win32/wide_text.cpp)
set(BF_WIN32_CORE_LIBS crypt32 advapi32 shell32 user32 dwmapi ole32 version iphlpapi ws2_32)
