# The Windows translation units of host/, platform/ and app/ (those whose
# Windows build differs, or all with BF_WIN32_SYNTAX=all), compiled
# syntax-only with mingw-w64 against this system's Qt headers (see
# windows_syntax.sh), whenever the mingw-w64 compiler is installed.
find_program(BF_MINGW_CXX x86_64-w64-mingw32-g++-posix)
if(NOT BF_MINGW_CXX)
  message(STATUS "Windows syntax check: off (needs g++-mingw-w64-x86-64-posix)")
  return()
endif()
# The third-party headers the Windows code includes, made visible one by one:
# the folder they share (/usr/include) holds Linux's own headers as well.
get_target_property(_bf_json_include nlohmann_json::nlohmann_json INTERFACE_INCLUDE_DIRECTORIES)
list(GET _bf_json_include 0 _bf_json_include)
find_path(BF_OPENSSL_CONFIGURATION_DIR openssl/configuration.h HINTS ${OPENSSL_INCLUDE_DIR})
set(_bf_headers
  nlohmann=${_bf_json_include}/nlohmann
  openssl=${OPENSSL_INCLUDE_DIR}/openssl
  zlib.h=${ZLIB_INCLUDE_DIRS}/zlib.h
  zconf.h=${ZLIB_INCLUDE_DIRS}/zconf.h)
if(BF_OPENSSL_CONFIGURATION_DIR AND NOT BF_OPENSSL_CONFIGURATION_DIR STREQUAL OPENSSL_INCLUDE_DIR)
  list(APPEND _bf_headers openssl=${BF_OPENSSL_CONFIGURATION_DIR}/openssl)
endif()
add_test(NAME win32_syntax
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/windows_syntax.sh ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR} ${BF_MINGW_CXX}
    ${_bf_headers})
set_tests_properties(win32_syntax PROPERTIES TIMEOUT 900)
