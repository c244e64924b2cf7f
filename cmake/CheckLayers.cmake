# Checks the include lines of every source file against the layers, quoted
# and angle-bracket includes alike (a quoted include that names a file beside
# it, or climbs with "../", is read as the file it reaches):
#  - the engine (src/engine) and its tests include nothing of the game, the
#    launcher or the pack server;
#  - the engine's folders keep their order (engine_order below, and
#    docs/ARCHITECTURE.md), and every folder has a place in it;
#  - a public engine header includes no platform library (SDL, Box2D, cairo,
#    librsvg, and the server libraries: cpp-httplib, SQLite, libpq, OpenSSL)
#    and no engine-internal header, so what the game includes never drags
#    them in;
#  - outside the engine and its tests, nothing includes an engine-internal
#    header (one in an internal/ folder of src/engine) or a platform library:
#    the game reaches the platform through the engine's public headers only;
#    the pack server (src/pack), its tests and its benchmark (bench/pack)
#    may include the server libraries, nothing else of the platform;
#  - the pack server is a layer of its own: it includes nothing of the
#    engine, the game or the launcher, and only its own tests and benchmark
#    include it;
#  - a folder of the game includes only the folders below it in the game's
#    order (docs/ARCHITECTURE.md), every folder has a place in it, and the
#    files at the root of src/game (the assembly, the report, the autopilot)
#    stand above every folder.
# Run when the build is configured and by the build (target tundrel_layers),
# with -DSOURCE_DIR=... [-DSTAMP=...].
cmake_minimum_required(VERSION 3.25)

set(device_library "^(SDL|SDL2/|box2d/|cairo|librsvg/)")
set(server_library "^(httplib\\.h$|sqlite3\\.h$|libpq-fe\\.h$|openssl/)")

# The engine's folders and the game's, lowest first; a folder includes only
# the folders before it in its list. A folder inside another one that has a
# place of its own ("ui/pages") is a layer apart from the rest of its parent.
set(engine_order core platform input physics render audio services tween ui)
set(game_order common brio app view flow prompts audio online terrain runner spawning scenery ui/pages ui tutorial modes scenes)
# The includes allowed against the game's order (as "folder>included"; each
# one named with its reason in docs/ARCHITECTURE.md).
set(game_order_exceptions "")

set(faults "")

# Sets OUT to what each include line of FILE names, as "path|the line": a
# quoted include that reaches a file from FILE's own folder is given as that
# file's path from src/, so that a relative include is checked as what it is.
function(read_includes file out)
  file(STRINGS "${SOURCE_DIR}/${file}" lines REGEX "^[ \t]*#[ \t]*include")
  get_filename_component(folder "${SOURCE_DIR}/${file}" DIRECTORY)
  set(includes "")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"]")
      continue()
    endif()
    set(path "${CMAKE_MATCH_2}")
    if(CMAKE_MATCH_1 STREQUAL "\"" AND EXISTS "${folder}/${path}")
      get_filename_component(reached "${folder}/${path}" ABSOLUTE)
      file(RELATIVE_PATH path "${SOURCE_DIR}/src" "${reached}")
    endif()
    string(STRIP "${line}" shown)
    string(REPLACE ";" "," shown "${shown}")
    list(APPEND includes "${path}|${shown}")
  endforeach()
  set(${out} "${includes}" PARENT_SCOPE)
endfunction()

# Appends "file: what: the line" for every include of FILE whose path matches PATTERN.
function(forbid file pattern what)
  read_includes("${file}" includes)
  foreach(include IN LISTS includes)
    string(REGEX MATCH "^[^|]*" path "${include}")
    if(path MATCHES "${pattern}")
      string(REGEX REPLACE "^[^|]*\\|" "" shown "${include}")
      list(APPEND faults "${file}: ${what}: ${shown}")
    endif()
  endforeach()
  set(faults "${faults}" PARENT_SCOPE)
endfunction()

# Sets OUT to the files of the given globs (relative to SOURCE_DIR).
function(sources out)
  list(TRANSFORM ARGN PREPEND "${SOURCE_DIR}/")
  file(GLOB_RECURSE found RELATIVE "${SOURCE_DIR}" ${ARGN})
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# Sets OUT to the folder of ORDER that PATH (inside a layer's root) lies in:
# its own folder within another when that one has a place of its own, else
# its first folder; empty for a file at the root.
function(folder_of path order out)
  set(folder "")
  if(path MATCHES "^([^/]+)/([^/]+)/")
    set(folder "${CMAKE_MATCH_1}")
    if("${CMAKE_MATCH_1}/${CMAKE_MATCH_2}" IN_LIST order)
      set(folder "${CMAKE_MATCH_1}/${CMAKE_MATCH_2}")
    endif()
  elseif(path MATCHES "^([^/]+)/")
    set(folder "${CMAKE_MATCH_1}")
  endif()
  set(${out} "${folder}" PARENT_SCOPE)
endfunction()

# Checks that the files under ROOT (src/engine, src/game) keep the order of
# ORDER_VAR: a file in a folder includes only "<layer>/<folder>/" of folders
# before its own (or its own); a file at ROOT itself stands above every folder.
function(check_order root layer order_var)
  set(order ${${order_var}})
  list(LENGTH order top_rank)
  sources(files "${root}/*.h" "${root}/*.cpp")
  foreach(file IN LISTS files)
    string(REPLACE "${root}/" "" inside "${file}")
    folder_of("${inside}" "${order}" folder)
    if(folder)
      list(FIND order "${folder}" rank)
      if(rank EQUAL -1)
        list(APPEND faults "${file}: ${root}/${folder} has no place in the ${layer}'s order (cmake/CheckLayers.cmake)")
        continue()
      endif()
    elseif(layer STREQUAL "game")
      set(folder "the root of ${root}")
      set(rank ${top_rank})
    else()
      list(APPEND faults "${file}: a file at the root of ${root} has no place in the ${layer}'s order (cmake/CheckLayers.cmake)")
      continue()
    endif()
    read_includes("${file}" includes)
    foreach(include IN LISTS includes)
      string(REGEX MATCH "^[^|]*" path "${include}")
      if(NOT path MATCHES "^${layer}/")
        continue()
      endif()
      string(REGEX REPLACE "^[^|]*\\|" "" shown "${include}")
      string(REPLACE "${layer}/" "" included_inside "${path}")
      folder_of("${included_inside}" "${order}" included)
      if(included)
        list(FIND order "${included}" included_rank)
      else()
        set(included "the root of ${root}")
        set(included_rank ${top_rank})
      endif()
      if(included_rank GREATER rank AND NOT "${folder}>${included}" IN_LIST game_order_exceptions)
        list(APPEND faults "${file}: ${folder} includes ${included}, which stands above it in the ${layer}'s order: ${shown}")
      endif()
    endforeach()
  endforeach()
  set(faults "${faults}" PARENT_SCOPE)
endfunction()

sources(engine_files src/engine/*.h src/engine/*.cpp tests/engine/*.h tests/engine/*.cpp)
foreach(file IN LISTS engine_files)
  forbid("${file}" "^game/" "the engine includes the game")
  forbid("${file}" "^launcher/" "the engine includes the launcher")
  forbid("${file}" "^pack/" "the engine includes the pack server")
endforeach()

sources(public_headers src/engine/*.h)
list(FILTER public_headers EXCLUDE REGEX "/internal/")
foreach(file IN LISTS public_headers)
  forbid("${file}" "${device_library}" "a public engine header includes a platform library")
  forbid("${file}" "${server_library}" "a public engine header includes a platform library")
  forbid("${file}" "^engine/.*internal/" "a public engine header includes an engine-internal one")
endforeach()

sources(outside_files src/*.h src/*.cpp tests/*.h tests/*.cpp bench/*.h bench/*.cpp)
list(FILTER outside_files EXCLUDE REGEX "^(src|tests)/engine/")
foreach(file IN LISTS outside_files)
  forbid("${file}" "^engine/.*internal/" "only the engine may include its internal headers")
  forbid("${file}" "${device_library}" "the platform is reached through the engine only")
  if(NOT file MATCHES "^(src|tests|bench)/pack/")
    forbid("${file}" "${server_library}" "only the engine and the pack server include the server libraries")
    forbid("${file}" "^pack/" "only the pack server and its tests include the pack server")
  endif()
endforeach()

sources(pack_files src/pack/*.h src/pack/*.cpp)
foreach(file IN LISTS pack_files)
  forbid("${file}" "^(engine|game|launcher)/" "the pack server stands alone")
endforeach()

check_order(src/engine engine engine_order)
check_order(src/game game game_order)

if(faults)
  list(JOIN faults "\n" report)
  message(FATAL_ERROR "Include lines that cross the layers:\n${report}")
endif()
if(STAMP)
  file(TOUCH "${STAMP}")
endif()
