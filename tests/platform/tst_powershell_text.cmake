# The PowerShell texts are Qt-free and portable: their text is tested here too.
target_sources(${name} PRIVATE ${CMAKE_SOURCE_DIR}/platform/win32/powershell_text.cpp)
