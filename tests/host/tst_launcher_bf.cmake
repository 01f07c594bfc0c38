add_dependencies(${name} fake_bot)
# A release whose application library needs a library that only it ships.
add_library(bf_fixture_libnew SHARED ${CMAKE_CURRENT_LIST_DIR}/fixtures/libnew.cpp)
add_library(bf_fixture_app_needing_new SHARED ${CMAKE_CURRENT_LIST_DIR}/fixtures/app_needing_new.cpp)
target_link_libraries(bf_fixture_app_needing_new PRIVATE bf_fixture_libnew)
set_target_properties(bf_fixture_libnew bf_fixture_app_needing_new PROPERTIES
  LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/fixture
  # Found only beside it, as in a release: never in the build tree.
  BUILD_WITH_INSTALL_RPATH ON
  INSTALL_RPATH "$ORIGIN")
set_target_properties(bf_fixture_libnew PROPERTIES OUTPUT_NAME new)
add_dependencies(${name} bf_fixture_app_needing_new)
target_compile_definitions(${name} PRIVATE
  BF_FIXTURE_APP_NEEDING_NEW="$<TARGET_FILE:bf_fixture_app_needing_new>"
  BF_FIXTURE_LIBNEW="$<TARGET_FILE:bf_fixture_libnew>")
