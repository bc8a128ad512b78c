# Each tests/fixtures/*.cpp is a stand-in game module, built away from the app.
function(quillora_fixture_modules user)
  set(folder "${PROJECT_BINARY_DIR}/fixtures")
  quillora_sources(sources tests/fixtures)
  foreach(source IN LISTS sources)
    get_filename_component(name "${source}" NAME_WE)
    add_library(${name} MODULE "${source}")
    target_link_libraries(${name} PRIVATE stage)
    set_target_properties(${name} PROPERTIES PREFIX "" CXX_VISIBILITY_PRESET hidden LIBRARY_OUTPUT_DIRECTORY "${folder}")
    quillora_module_digest(${name})
    add_dependencies(${user} ${name})
  endforeach()
  target_compile_definitions(${user} PRIVATE QUILLORA_FIXTURE_DIR="${folder}")
endfunction()

# Every tests/**/*.cpp goes into one program. ctest runs it as a few shards side by side, since a process for each
# test would spend most of its time starting, above all under the sanitizers.
function(quillora_tests)
  cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
  find_package(GTest REQUIRED)
  quillora_sources(sources tests)
  list(FILTER sources EXCLUDE REGEX "/tests/fixtures/[^/]*$")
  add_executable(tests ${sources})
  quillora_fixture_modules(tests)
  target_link_libraries(tests PRIVATE ${ARG_USES} GTest::gmock GTest::gtest_main)
  # Some tests start these programs.
  add_dependencies(tests app autoplay drive)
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

  # The includes keep to the floors of the house, and the check of that names a breach when there is one.
  add_test(NAME floors COMMAND sh "${PROJECT_SOURCE_DIR}/tools/floors.sh")
  add_test(NAME floors_check COMMAND sh "${PROJECT_SOURCE_DIR}/tests/FloorsTest.sh")
endfunction()
