# Every library comes from Debian packages; see tools/install-deps.
find_package(glm CONFIG REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(spdlog REQUIRED)
find_package(CLI11 CONFIG REQUIRED)
find_package(PkgConfig REQUIRED)

# The window front end.
find_package(SDL2 CONFIG REQUIRED)
set(OpenGL_GL_PREFERENCE GLVND)
find_package(OpenGL REQUIRED COMPONENTS OpenGL)
# Debian's static ImGui already holds the SDL2 and OpenGL3 backends; stb holds stbi_write_png.
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
find_path(IMGUI_BACKENDS_DIR imgui_impl_sdl.h PATHS ${IMGUI_INCLUDE_DIRS} PATH_SUFFIXES backends REQUIRED)

# Recast/Detour ship no CMake or pkg-config file.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
find_library(DETOUR_CROWD_LIBRARY DetourCrowd REQUIRED)
add_library(bellhop_recast INTERFACE)
target_include_directories(bellhop_recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(bellhop_recast INTERFACE ${DETOUR_CROWD_LIBRARY} ${DETOUR_LIBRARY} ${RECAST_LIBRARY})

if(BELLHOP_TESTS)
  find_package(GTest REQUIRED)
  find_package(benchmark QUIET)
endif()
