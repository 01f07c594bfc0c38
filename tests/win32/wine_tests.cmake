# The Qt-free Win32 code, cross-compiled with mingw-w64 as a build of its own and
# tested under Wine, when both are installed. One prefix per run of the test
# runner, in a folder of its own (see wine.sh): the fixture creates it first,
# stops its server and removes it last.
find_program(BF_MINGW_CXX x86_64-w64-mingw32-g++-posix)
find_program(BF_WINE wine64 PATHS /usr/lib/wine)
find_program(BF_WINESERVER wineserver PATHS /usr/lib/wine)
if(NOT BF_MINGW_CXX OR NOT BF_WINE OR NOT BF_WINESERVER)
  message(STATUS "Win32 tests under Wine: off (needs g++-mingw-w64-x86-64-posix and wine64)")
  return()
endif()

include(ExternalProject)
set(BF_WIN32_BUILD ${CMAKE_BINARY_DIR}/win32)
set(BF_WIN32_TESTS win32_core_test win32_instance_test win32_job_test win32_platform_test)
set(BF_WIN32_CROSS_ARGS
  -DCMAKE_TOOLCHAIN_FILE=${CMAKE_SOURCE_DIR}/cmake/mingw-w64-x86_64.cmake
  -DCMAKE_BUILD_TYPE=Release
  -DBF_COMPANY_NAME=${BF_COMPANY_NAME}
  -DBF_PRODUCT_NAME=${BF_PRODUCT_NAME}
  -DBF_LAUNCHER_VERSION=${BF_LAUNCHER_VERSION}
  -DBF_LAUNCHER_BUILD=${BF_LAUNCHER_BUILD})
if(BF_CCACHE)
  list(APPEND BF_WIN32_CROSS_ARGS -DCMAKE_CXX_COMPILER_LAUNCHER=${BF_CCACHE} -DCMAKE_C_COMPILER_LAUNCHER=${BF_CCACHE})
endif()
ExternalProject_Add(win32_cross
  SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}
  BINARY_DIR ${BF_WIN32_BUILD}
  CMAKE_GENERATOR Ninja
  CMAKE_ARGS ${BF_WIN32_CROSS_ARGS}
  BUILD_ALWAYS ON
  INSTALL_COMMAND ""
  USES_TERMINAL_BUILD ON)

set(BF_WINE_SH ${CMAKE_CURRENT_LIST_DIR}/wine.sh)
set(BF_WINE_PREFIXES ${BF_WIN32_BUILD}/wine)
set(BF_WINE_ENV "BF_WINE=${BF_WINE};BF_WINESERVER=${BF_WINESERVER}")
add_test(NAME win32_wine_prefix COMMAND bash ${BF_WINE_SH} setup ${BF_WINE_PREFIXES})
set_tests_properties(win32_wine_prefix PROPERTIES FIXTURES_SETUP wine ENVIRONMENT "${BF_WINE_ENV}" TIMEOUT 400)
add_test(NAME win32_wine_stop COMMAND bash ${BF_WINE_SH} stop ${BF_WINE_PREFIXES})
set_tests_properties(win32_wine_stop PROPERTIES FIXTURES_CLEANUP wine ENVIRONMENT "${BF_WINE_ENV}")
foreach(test ${BF_WIN32_TESTS})
  add_test(NAME ${test} COMMAND bash ${BF_WINE_SH} run ${BF_WINE_PREFIXES} ${BF_WIN32_BUILD}/${test}.exe)
  set_tests_properties(${test} PROPERTIES FIXTURES_REQUIRED wine ENVIRONMENT "${BF_WINE_ENV}" TIMEOUT 300)
endforeach()
