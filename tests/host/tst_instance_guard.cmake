target_sources(tst_instance_guard PRIVATE ${CMAKE_SOURCE_DIR}/host/linux/single_instance_linux.cpp ${CMAKE_SOURCE_DIR}/host/single_instance.h)
target_include_directories(tst_instance_guard PRIVATE ${CMAKE_SOURCE_DIR}/host)
target_link_libraries(tst_instance_guard PRIVATE Qt6::Quick Qt6::Network)
