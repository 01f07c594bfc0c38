target_link_libraries(tst_scene_graph PRIVATE bf_scene_graph)

# An X server without direct rendering, as the launcher meets it under Xvfb; the
# offscreen run above has no X server to ask.
find_program(BF_XVFB Xvfb)
if(BF_XVFB)
  add_test(NAME tst_scene_graph_x11
    COMMAND bash ${CMAKE_SOURCE_DIR}/tests/support/xvfb.sh 800x600x24 $<TARGET_FILE:tst_scene_graph>)
  set_tests_properties(tst_scene_graph_x11 PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=xcb;QT_FORCE_STDERR_LOGGING=1" TIMEOUT 120)
endif()
