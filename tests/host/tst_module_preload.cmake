target_sources(tst_module_preload PRIVATE ${CMAKE_SOURCE_DIR}/host/module_preload.cpp)
target_include_directories(tst_module_preload PRIVATE ${CMAKE_SOURCE_DIR}/host ${CMAKE_SOURCE_DIR}/interface)
target_link_libraries(tst_module_preload PRIVATE Qt6::Qml)
