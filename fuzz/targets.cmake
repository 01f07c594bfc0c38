# The fuzz targets, shared by the libFuzzer build (fuzz/CMakeLists.txt) and the
# replay tests of the main build (tests/fuzz/fuzz_replay.cmake). Each NAME is
# fuzz/fuzz_NAME.cpp, its seeds are fuzz/corpus/NAME and the inputs that once
# failed it are fuzz/reproducers/NAME.
set(BF_FUZZ_TARGETS
  tasks_config ws_frame bot_output_decoder zip_reader markdown
  backend_answers release_manifest preferences_store)
