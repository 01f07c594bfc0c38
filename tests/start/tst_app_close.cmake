# The restart's successor claims against the host's own single-instance guard.
target_sources(tst_app_close PRIVATE ${CMAKE_SOURCE_DIR}/host/linux/single_instance_linux.cpp ${CMAKE_SOURCE_DIR}/host/single_instance.h)
target_include_directories(tst_app_close PRIVATE ${CMAKE_SOURCE_DIR}/host)
target_link_libraries(tst_app_close PRIVATE Qt6::Quick Qt6::Network)
