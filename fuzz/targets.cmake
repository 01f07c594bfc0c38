# The fuzz targets, shared by the libFuzzer build (fuzz/CMakeLists.txt) and the
# replay tests of the main build (tests/fuzz/fuzz_replay.cmake). Each NAME is
# fuzz/fuzz_NAME.cpp, its seeds are fuzz/corpus/NAME and the inputs that once
# failed it are fuzz/reproducers/NAME.
set(BF_FUZZ_TARGETS
  tasks_config ws_frame bot_output_decoder zip_reader markdown
  backend_answers release_manifest preferences_store)

# A target's sources beyond its own file.
set(BF_FUZZ_EXTRA_tasks_config ${CMAKE_SOURCE_DIR}/tests/support/tasks_wire.cpp)

# An executable of fuzz target NAME that links the core as both builds define
# it (app/CMakeLists.txt): a replay test that links shows the fuzz target links.
function(bf_add_fuzz_executable executable name)
  add_executable(${executable} ${CMAKE_SOURCE_DIR}/fuzz/fuzz_${name}.cpp ${BF_FUZZ_EXTRA_${name}} ${ARGN})
  target_include_directories(${executable} PRIVATE ${CMAKE_SOURCE_DIR}/fuzz ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${executable} PRIVATE core)
endfunction()
