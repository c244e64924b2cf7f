# Checks the include lines of every source file against the layers:
#  - the engine (src/engine) and its tests include nothing of the game;
#  - a public engine header includes no platform library (SDL, Box2D, cairo,
#    librsvg) and no engine-internal header, so what the game includes never
#    drags them in;
#  - outside the engine and its tests, nothing includes an engine-internal
#    header (one in an internal/ folder of src/engine) or a platform library:
#    the game reaches the platform through the engine's public headers only;
#  - a folder of the game includes only the folders below it in the game's
#    order (docs/ARCHITECTURE.md), and every folder has a place in it.
# Run by the build (target tundrel_layers) with -DSOURCE_DIR=... -DSTAMP=...
cmake_minimum_required(VERSION 3.25)

set(platform_include "^[ \t]*#[ \t]*include[ \t]*<(SDL|SDL2/|box2d/|cairo|librsvg/)")
set(internal_include "^[ \t]*#[ \t]*include[ \t]*\"engine/.*internal/")
set(game_include "^[ \t]*#[ \t]*include[ \t]*\"game/")

set(faults "")
# Appends "file: what: the line" for every include line of FILE matching PATTERN.
function(forbid file pattern what)
  file(STRINGS "${SOURCE_DIR}/${file}" lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS lines)
    if(line MATCHES "${pattern}")
      string(STRIP "${line}" shown)
      list(APPEND faults "${file}: ${what}: ${shown}")
    endif()
  endforeach()
  set(faults "${faults}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE engine_files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/src/engine/*.h" "${SOURCE_DIR}/src/engine/*.cpp"
     "${SOURCE_DIR}/tests/engine/*.h" "${SOURCE_DIR}/tests/engine/*.cpp")
foreach(file IN LISTS engine_files)
  forbid("${file}" "${game_include}" "the engine includes the game")
endforeach()

file(GLOB_RECURSE public_headers RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/src/engine/*.h")
list(FILTER public_headers EXCLUDE REGEX "/internal/")
foreach(file IN LISTS public_headers)
  forbid("${file}" "${platform_include}" "a public engine header includes a platform library")
  forbid("${file}" "${internal_include}" "a public engine header includes an engine-internal one")
endforeach()

file(GLOB_RECURSE outside_files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/src/*.h" "${SOURCE_DIR}/src/*.cpp"
     "${SOURCE_DIR}/tests/*.h" "${SOURCE_DIR}/tests/*.cpp" "${SOURCE_DIR}/bench/*.h" "${SOURCE_DIR}/bench/*.cpp")
list(FILTER outside_files EXCLUDE REGEX "^(src|tests)/engine/")
foreach(file IN LISTS outside_files)
  forbid("${file}" "${internal_include}" "only the engine may include its internal headers")
  forbid("${file}" "${platform_include}" "the game reaches the platform through the engine only")
endforeach()

# The game's folders, lowest first, and the includes allowed against that order
# (as "folder>included"; each one named with its reason in docs/ARCHITECTURE.md).
set(game_order common brio app view flow prompts audio online terrain runner spawning scenery ui tutorial modes scenes)
set(game_order_exceptions "")
file(GLOB_RECURSE game_files RELATIVE "${SOURCE_DIR}/src/game" "${SOURCE_DIR}/src/game/*/*.h"
     "${SOURCE_DIR}/src/game/*/*.cpp")
foreach(file IN LISTS game_files)
  string(REGEX MATCH "^[^/]+" folder "${file}")
  list(FIND game_order "${folder}" rank)
  if(rank EQUAL -1)
    list(APPEND faults "src/game/${file}: src/game/${folder} has no place in the game's order (cmake/CheckLayers.cmake)")
    continue()
  endif()
  file(STRINGS "${SOURCE_DIR}/src/game/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"game/[^/\"]+/")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"game/([^/\"]+)/.*" "\\1" included "${line}")
    list(FIND game_order "${included}" included_rank)
    if(included_rank GREATER rank AND NOT "${folder}>${included}" IN_LIST game_order_exceptions)
      string(STRIP "${line}" shown)
      list(APPEND faults "src/game/${file}: ${folder} includes ${included}, which stands above it in the game's order: ${shown}")
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n" report)
  message(FATAL_ERROR "Include lines that cross the layers:\n${report}")
endif()
file(TOUCH "${STAMP}")
