# Loads the application's QML module: link the module library even though no
# symbol of it is named.
target_link_libraries(${name} PRIVATE Qt6::Qml Qt6::Quick fake_backend_lib "-Wl,--no-as-needed" app "-Wl,--as-needed")
target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/features)
add_dependencies(${name} fake_bot)

# The X11 rasteriser draws thin glyphs lighter than the offscreen one: the
# contrast of the row icons is held there too.
find_program(BF_XVFB Xvfb)
if(BF_XVFB)
  add_test(NAME ${name}_x11
    COMMAND bash ${CMAKE_SOURCE_DIR}/tests/support/xvfb.sh 1280x800x24 $<TARGET_FILE:${name}> rowIconsAndTextsStandOutInEveryLook)
  set_tests_properties(${name}_x11 PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=xcb;QT_FORCE_STDERR_LOGGING=1;BF_BUILD_DIR=${CMAKE_BINARY_DIR};BF_OUTPUT_DIR=${BF_OUTPUT_DIR};BF_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
    TIMEOUT 300)
  # Under the sanitizers, software GL on X11 leaves allocations of a driver that
  # is unloaded at exit, so the leak check cannot name them; the offscreen run of
  # the same test keeps the leak check, and this one every other check.
  if(CMAKE_CXX_FLAGS MATCHES "fsanitize=address")
    set_property(TEST ${name}_x11 PROPERTY ENVIRONMENT_MODIFICATION "ASAN_OPTIONS=string_append::detect_leaks=0")
  endif()
endif()
