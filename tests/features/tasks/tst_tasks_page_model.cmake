# Creates the adapter from the application's QML module: link the module
# library even though no symbol of it is named.
target_link_libraries(${name} PRIVATE Qt6::Qml fake_backend_lib "-Wl,--no-as-needed" app "-Wl,--as-needed")
target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/features)
