target_sources(tst_view_host PRIVATE ${CMAKE_SOURCE_DIR}/host/host_plugins.cpp)
target_include_directories(tst_view_host PRIVATE ${CMAKE_SOURCE_DIR}/host ${CMAKE_SOURCE_DIR}/interface)
target_link_libraries(tst_view_host PRIVATE Qt6::Quick)
