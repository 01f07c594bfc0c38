# Every fuzz target's entry function, built into a replay test over its seed
# corpus and its reproducers, so that CI builds, links and runs each of them as
# the libFuzzer build does (the same executable definition, fuzz/targets.cmake).
include(${CMAKE_SOURCE_DIR}/fuzz/targets.cmake)
foreach(target ${BF_FUZZ_TARGETS})
  set(name tst_fuzz_replay_${target})
  bf_add_fuzz_executable(${name} ${target} ${CMAKE_CURRENT_LIST_DIR}/fuzz_replay.cpp)
  target_link_libraries(${name} PRIVATE Qt6::Test)
  target_compile_definitions(${name} PRIVATE
    BF_FUZZ_CORPUS="${CMAKE_SOURCE_DIR}/fuzz/corpus/${target}"
    BF_FUZZ_REPRODUCERS="${CMAKE_SOURCE_DIR}/fuzz/reproducers/${target}")
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_FORCE_STDERR_LOGGING=1" TIMEOUT 120)
endforeach()
