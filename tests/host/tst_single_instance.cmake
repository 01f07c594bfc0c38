target_link_libraries(tst_single_instance PRIVATE Qt6::Gui)
