# Every tests/**/*.cpp goes into one program. ctest runs it as a few shards side by side, since a process for each
# test would spend most of its time starting, above all under the sanitizers.
function(quillora_tests)
  cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
  find_package(GTest REQUIRED)
  quillora_sources(sources tests)
  add_executable(tests ${sources})
  target_link_libraries(tests PRIVATE ${ARG_USES} GTest::gmock GTest::gtest_main)
  # Some tests start these programs.
  add_dependencies(tests app drive)
  target_precompile_headers(tests PRIVATE <gmock/gmock.h>)
  # Tests spend their time in the libraries; unoptimised, they compile several times faster.
  target_compile_options(tests PRIVATE -O0)

  set(shards 8)
  math(EXPR last "${shards} - 1")
  foreach(shard RANGE ${last})
    add_test(NAME shard${shard} COMMAND tests --gtest_brief=1)
    set_tests_properties(shard${shard} PROPERTIES
      ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${shard}"
      TIMEOUT 900)
  endforeach()
endfunction()
