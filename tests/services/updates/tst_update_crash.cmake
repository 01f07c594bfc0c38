add_executable(update_crash_child ${dir}/update_crash_child.cpp)
target_link_libraries(update_crash_child PRIVATE test_support core)
add_dependencies(${name} update_crash_child)
target_compile_definitions(${name} PRIVATE BF_CRASH_CHILD="$<TARGET_FILE:update_crash_child>")
