# What ships with the app as it is.
function(quillora_copy source target)
  configure_file("${source}" "${APP_DIR}/${target}" COPYONLY)
endfunction()

function(quillora_font file package)
  find_file(FONT_${package} ${file} REQUIRED PATHS /usr/share/fonts /usr/local/share/fonts
            PATH_SUFFIXES truetype/${package} ${package} TTF)
  find_file(LICENCE_${package} NAMES copyright OFL.txt REQUIRED NO_DEFAULT_PATH
            PATHS /usr/share/doc/fonts-${package} /usr/share/licenses/${package})
  quillora_copy("${FONT_${package}}" assets/fonts/${file})
  quillora_copy("${LICENCE_${package}}" assets/fonts/${package}-licence.txt)
endfunction()

function(quillora_assets)
  quillora_font(Quicksand-Bold.ttf quicksand)
  quillora_font(LeckerliOne-Regular.ttf leckerli-one)
  file(GLOB recordings CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}/assets/sound/ogg" assets/sound/ogg/*.ogg)
  foreach(recording IN LISTS recordings)
    quillora_copy(assets/sound/ogg/${recording} assets/sound/${recording})
  endforeach()
  file(GLOB lists CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}" *.xml)
  foreach(list IN LISTS lists)
    quillora_copy(${list} ${list})
  endforeach()
endfunction()
