# One rule for each SVG, so that pictures are baked in parallel and only when they change.
set(STYLE_SHEET "${PROJECT_SOURCE_DIR}/assets/art/style.css")
set(BAKE_DIR "${PROJECT_BINARY_DIR}/baked")
set(PICTURE_DIR "${APP_DIR}/assets/pictures")

function(quillora_pictures folder)
  cmake_parse_arguments(ARG "" "PREFIX" "" ${ARGN})
  set(root "${PROJECT_SOURCE_DIR}/${folder}")
  file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE "${root}" "${root}/*.svg")
  foreach(drawing IN LISTS drawings)
    string(REGEX REPLACE "\\.svg$" "" name "${ARG_PREFIX}${drawing}")
    set(lines "${BAKE_DIR}/${name}.txt")
    add_custom_command(
      OUTPUT "${lines}"
      COMMAND bake "${root}/${drawing}" "${name}" "${PICTURE_DIR}" "${lines}" "${lines}.d"
      DEPENDS bake "${root}/${drawing}" "${STYLE_SHEET}"
      DEPFILE "${lines}.d"
      COMMENT "Baking ${name}"
      VERBATIM)
    set_property(GLOBAL APPEND PROPERTY MANIFEST_LINES "${lines}")
  endforeach()
endfunction()

# The book's pages are whole images, which the app finds through its page list.
function(quillora_pages folder)
  file(GLOB drawings CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/page*.svg")
  foreach(drawing IN LISTS drawings)
    get_filename_component(name "${drawing}" NAME_WE)
    set(page "${APP_DIR}/bin/pages/${name}.png")
    add_custom_command(
      OUTPUT "${page}"
      COMMAND bake --preview "${drawing}" "${page}" "${PROJECT_BINARY_DIR}/${name}.d"
      DEPENDS bake "${drawing}" "${STYLE_SHEET}"
      DEPFILE "${PROJECT_BINARY_DIR}/${name}.d"
      COMMENT "Baking ${name}"
      VERBATIM)
    list(APPEND pages "${page}")
  endforeach()
  add_custom_target(pages ALL DEPENDS ${pages})
endfunction()

function(quillora_manifest)
  get_property(lines GLOBAL PROPERTY MANIFEST_LINES)
  # Through a file, since thousands of paths do not fit on a command line.
  string(JOIN "\n" list ${lines})
  file(CONFIGURE OUTPUT "${BAKE_DIR}/list" CONTENT "${list}\n")
  add_custom_command(
    OUTPUT "${PICTURE_DIR}/manifest.txt"
    COMMAND xargs -d "\\n" -a "${BAKE_DIR}/list" cat > "${PICTURE_DIR}/manifest.txt"
    DEPENDS ${lines} "${BAKE_DIR}/list"
    COMMENT "Writing the picture manifest"
    VERBATIM)
  add_custom_target(pictures ALL DEPENDS "${PICTURE_DIR}/manifest.txt")
endfunction()

function(quillora_borrow_pictures app)
  file(MAKE_DIRECTORY "${APP_DIR}/assets")
  file(CREATE_LINK "${app}/assets/pictures" "${PICTURE_DIR}" SYMBOLIC)
  # The pages are copied: the app reads no page picture that a link leads to from outside its folder.
  if(IS_SYMLINK "${APP_DIR}/bin")
    file(REMOVE "${APP_DIR}/bin")
  endif()
  add_custom_target(borrowedPages COMMAND "${CMAKE_COMMAND}" -E copy_directory "${app}/bin" "${APP_DIR}/bin")
  add_dependencies(app borrowedPages)
endfunction()
