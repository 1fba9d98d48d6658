# The window front end draws the engine's render data only: no file under src/desktop may include a
# header of the game's level code (characters, places, signs are seen through engine components).
#   cmake -DROOT=<source dir> -P DesktopIncludes.cmake
file(GLOB_RECURSE sources "${ROOT}/src/desktop/*.h" "${ROOT}/src/desktop/*.cpp")
set(found "")
foreach(source IN LISTS sources)
  file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*/)?game/Level/")
  foreach(line IN LISTS lines)
    file(RELATIVE_PATH name "${ROOT}" "${source}")
    string(APPEND found "\n  ${name}: ${line}")
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "src/desktop includes game level headers:${found}")
endif()
list(LENGTH sources count)
message(STATUS "${count} files of src/desktop include nothing of src/game/Level")
