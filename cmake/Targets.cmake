# Each folder is one target, made of every source file in it.
function(quillora_sources result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/*.cpp")
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A shared library, so that its state exists once for the host and all the games.
function(quillora_library name)
  cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
  quillora_sources(sources ${name})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} SHARED ${sources})
  target_link_libraries(${name} PUBLIC ${ARG_USES})
  set_target_properties(${name} PROPERTIES OUTPUT_NAME quillora-${name} LIBRARY_OUTPUT_DIRECTORY "${APP_DIR}")
endfunction()

# The digest beside a module, without which the app does not load it.
function(quillora_module_digest name)
  add_custom_command(TARGET ${name} POST_BUILD VERBATIM
                     COMMAND "${CMAKE_COMMAND}" -DMODULE=$<TARGET_FILE:${name}>
                             -P "${PROJECT_SOURCE_DIR}/cmake/ModuleDigest.cmake")
endfunction()

# games/<Game>/ becomes <Game>.so, which exports its entry point and nothing else.
function(quillora_game name)
  quillora_sources(sources games/${name})
  if(NOT sources)
    return()
  endif()
  add_library(${name} MODULE ${sources})
  target_link_libraries(${name} PRIVATE kitchen)
  target_link_options(${name} PRIVATE -Wl,--no-undefined)
  add_dependencies(app ${name})
  set_target_properties(${name} PROPERTIES PREFIX "" CXX_VISIBILITY_PRESET hidden LIBRARY_OUTPUT_DIRECTORY "${APP_DIR}")
  quillora_module_digest(${name})
endfunction()

function(quillora_tool name)
  cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
  quillora_sources(sources tools/${name})
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_USES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/tools")
endfunction()
