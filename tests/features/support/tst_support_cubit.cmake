target_link_libraries(${name} PRIVATE fake_backend_lib)
target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/features)
