# The Windows resources of launcher_bf (version, manifest, icon), generated from
# the variables that also name the application's per-user data folder. Used by
# the Windows build and by the cross-compiled tests alike.
#
# bf_win32_resources(<target>) needs BF_COMPANY_NAME, BF_PRODUCT_NAME,
# BF_LAUNCHER_VERSION (major.minor.patch) and BF_LAUNCHER_BUILD.
set(BF_WIN32_RESOURCE_DIR ${CMAKE_CURRENT_LIST_DIR})

function(bf_win32_resources target)
  string(REPLACE "." ";" parts "${BF_LAUNCHER_VERSION}")
  list(LENGTH parts count)
  if(NOT count EQUAL 3 OR NOT BF_LAUNCHER_BUILD MATCHES "^[0-9]+$")
    message(FATAL_ERROR "BF_LAUNCHER_VERSION must be major.minor.patch and BF_LAUNCHER_BUILD a number")
  endif()
  list(GET parts 0 major)
  list(GET parts 1 minor)
  list(GET parts 2 patch)
  set(BF_VERSION_COMMAS "${major},${minor},${patch},${BF_LAUNCHER_BUILD}")
  set(BF_VERSION_DOTS "${major}.${minor}.${patch}.${BF_LAUNCHER_BUILD}")
  set(BF_HOST_VERSION "${BF_LAUNCHER_VERSION}+${BF_LAUNCHER_BUILD}")
  set(BF_WIN32_DESCRIPTION "Quenvale")
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources)
  set(BF_WIN32_ICON "${BF_WIN32_RESOURCE_DIR}/launcher_bf.ico")
  set(BF_WIN32_MANIFEST "${out}/launcher_bf.manifest")
  configure_file(${BF_WIN32_RESOURCE_DIR}/launcher_bf.manifest.in ${BF_WIN32_MANIFEST} @ONLY)
  configure_file(${BF_WIN32_RESOURCE_DIR}/launcher_bf.rc.in ${out}/launcher_bf.rc @ONLY)
  target_sources(${target} PRIVATE ${out}/launcher_bf.rc)
  set_source_files_properties(${out}/launcher_bf.rc PROPERTIES OBJECT_DEPENDS "${BF_WIN32_ICON};${BF_WIN32_MANIFEST}")
endfunction()
