set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Designated initialisers leave out members on purpose: that is how a row of rules stays short.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
include_directories("${PROJECT_SOURCE_DIR}")

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE}")
endif()

# The whole app is left in this folder, and finds its libraries beside itself wherever it is copied to.
set(APP_DIR "${PROJECT_BINARY_DIR}/app")
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
