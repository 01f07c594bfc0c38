add_dependencies(${name} fake_bot)
target_link_libraries(${name} PRIVATE fake_backend_lib)
