add_executable(launcher_stand_in ${CMAKE_CURRENT_LIST_DIR}/launcher_stand_in.cpp)
target_link_libraries(launcher_stand_in PRIVATE test_support core)
add_dependencies(${name} fake_bot launcher_stand_in)
target_compile_definitions(${name} PRIVATE BF_LAUNCHER_STAND_IN="$<TARGET_FILE:launcher_stand_in>")
