target_link_libraries(${name} PRIVATE fake_backend_lib)
