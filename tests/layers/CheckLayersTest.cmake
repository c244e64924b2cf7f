# The layer check, run as the configure step runs it, on a small tree that
# keeps every rule (it must pass) and on that tree with one include planted
# against a rule (each must stop the check, naming the rule it breaks).
# Run with -DCHECK=<cmake/CheckLayers.cmake> -DWORK_DIR=<a folder of its own>.
cmake_minimum_required(VERSION 3.25)

# The tree that keeps the rules, as "file|include line|include line...",
# with what each layer may rightly include.
set(lawful_tree
  "src/engine/core/Object.h"
  "src/engine/physics/internal/B2.h|#include <box2d/box2d.h>"
  "src/engine/physics/Body.cpp|#include \"engine/physics/internal/B2.h\"|#include <box2d/box2d.h>|#include \"engine/core/Object.h\""
  "src/engine/platform/Http.cpp|#include <httplib.h>|#include <openssl/ssl.h>"
  "src/engine/tween/Tween.h|#include \"engine/core/Object.h\""
  "src/engine/ui/OpacityGroup.h|#include <engine/tween/Tween.h>"
  "tests/engine/core/ObjectTest.cpp|#include <SDL.h>|#include \"engine/physics/internal/B2.h\""
  "src/game/common/Words.h"
  "src/game/ui/pages/Fader.h|#include \"game/common/Words.h\""
  "src/game/ui/Page.h|#include \"game/common/Words.h\"|#include <engine/ui/OpacityGroup.h>|#include \"game/ui/pages/Fader.h\""
  "src/game/ui/Page.cpp|#include \"Page.h\"|#include \"../common/Words.h\""
  "src/game/RunReport.h"
  "src/game/GameAssembly.h|#include \"game/ui/Page.h\"|#include \"game/RunReport.h\""
  "src/launcher/CommandLine.cpp|#include \"game/GameAssembly.h\"|#include \"engine/core/Object.h\""
  "src/pack/Server.h"
  "src/pack/Server.cpp|#include \"pack/Server.h\"|#include <httplib.h>|#include <sqlite3.h>|#include <libpq-fe.h>|#include <openssl/sha.h>"
  "tests/pack/ServerTest.cpp|#include \"pack/Server.h\"|#include <httplib.h>")

# Each planted include, as "file|include line|what the check must say".
set(planted
  "src/engine/core/Planted.h|#include <game/common/Words.h>|the engine includes the game"
  "tests/engine/core/Planted.cpp|#include \"game/common/Words.h\"|the engine includes the game"
  "src/engine/core/Planted.cpp|#include \"launcher/CommandLine.h\"|the engine includes the launcher"
  "src/engine/core/Planted.cpp|#include <pack/Server.h>|the engine includes the pack server"
  "src/engine/tween/Planted.cpp|#include \"engine/ui/OpacityGroup.h\"|tween includes ui, which stands above it in the engine's order"
  "src/engine/core/Planted.h|#include <engine/physics/Body.h>|core includes physics, which stands above it in the engine's order"
  "src/engine/unplaced/Planted.h||src/engine/unplaced has no place in the engine's order"
  "src/engine/Planted.h||a file at the root of src/engine has no place in the engine's order"
  "src/engine/render/Planted.h|#include <SDL.h>|a public engine header includes a platform library"
  "src/engine/platform/Planted.h|#include <libpq-fe.h>|a public engine header includes a platform library"
  "src/engine/render/Planted.h|#include <engine/physics/internal/B2.h>|a public engine header includes an engine-internal one"
  "src/engine/physics/Planted.h|#include \"internal/B2.h\"|a public engine header includes an engine-internal one"
  "src/game/common/Planted.cpp|#include <engine/physics/internal/B2.h>|only the engine may include its internal headers"
  "src/game/ui/Planted.cpp|#include <cairo.h>|the platform is reached through the engine only"
  "src/pack/Planted.cpp|#include \"SDL2/SDL.h\"|the platform is reached through the engine only"
  "src/game/common/Planted.cpp|#include <httplib.h>|only the engine and the pack server include the server libraries"
  "src/game/ui/Planted.cpp|#include \"sqlite3.h\"|only the engine and the pack server include the server libraries"
  "src/launcher/Planted.cpp|#include <openssl/evp.h>|only the engine and the pack server include the server libraries"
  "src/game/ui/Planted.cpp|#include \"pack/Server.h\"|only the pack server and its tests include the pack server"
  "tests/game/Planted.cpp|#include <pack/Server.h>|only the pack server and its tests include the pack server"
  "src/pack/Planted.cpp|#include \"engine/core/Object.h\"|the pack server stands alone"
  "src/pack/Planted.cpp|#include <game/common/Words.h>|the pack server stands alone"
  "src/pack/Planted.cpp|#include \"launcher/CommandLine.h\"|the pack server stands alone"
  "src/game/common/Planted.h|#include \"game/ui/Page.h\"|common includes ui, which stands above it in the game's order"
  "src/game/common/Planted.h|#include <game/ui/Page.h>|common includes ui, which stands above it in the game's order"
  "src/game/common/Planted.cpp|#include \"../ui/Page.h\"|common includes ui, which stands above it in the game's order"
  "src/game/common/Planted.h|#include \"game/GameAssembly.h\"|common includes the root of src/game, which stands above it in the game's order"
  "src/game/ui/Planted.cpp|#include <game/RunReport.h>|ui includes the root of src/game, which stands above it in the game's order"
  "src/game/ui/pages/Planted.cpp|#include \"game/ui/Page.h\"|ui/pages includes ui, which stands above it in the game's order"
  "src/game/ui/pages/Planted.cpp|#include \"../Page.h\"|ui/pages includes ui, which stands above it in the game's order"
  "src/game/unplaced/Planted.h||src/game/unplaced has no place in the game's order")

set(tree "${WORK_DIR}/tree")
set(failures "")

# Writes FILE of the tree with the include lines given after it.
function(write_source file)
  list(JOIN ARGN "\n" text)
  file(WRITE "${tree}/${file}" "${text}\n")
endfunction()

# Runs the check on the tree; sets OUT_RESULT and OUT_OUTPUT.
function(run_check out_result out_output)
  execute_process(COMMAND "${CMAKE_COMMAND}" -DSOURCE_DIR=${tree} -P "${CHECK}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(${out_result} "${result}" PARENT_SCOPE)
  set(${out_output} "${output}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${tree}")
foreach(entry IN LISTS lawful_tree)
  string(REPLACE "|" ";" parts "${entry}")
  write_source(${parts})
endforeach()

run_check(result output)
if(NOT result EQUAL 0)
  list(APPEND failures "the lawful tree was refused:\n${output}")
endif()

foreach(entry IN LISTS planted)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 file)
  list(GET parts 1 line)
  list(GET parts 2 expected)
  set(existed FALSE)
  if(EXISTS "${tree}/${file}")
    set(existed TRUE)
    file(RENAME "${tree}/${file}" "${tree}/${file}.kept")
  endif()
  write_source("${file}" "${line}")
  run_check(result output)
  # The report is wrapped to the terminal's width: read it as one line.
  string(REGEX REPLACE "[ \t\n]+" " " output_line "${output}")
  if(result EQUAL 0)
    list(APPEND failures "${file} with '${line}' passed the check")
  elseif(NOT output_line MATCHES "${file}: ${expected}")
    list(APPEND failures "${file} with '${line}' was refused for another reason than '${expected}':\n${output}")
  endif()
  file(REMOVE "${tree}/${file}")
  if(existed)
    file(RENAME "${tree}/${file}.kept" "${tree}/${file}")
  endif()
endforeach()

if(failures)
  list(JOIN failures "\n" report)
  message(FATAL_ERROR "${report}")
endif()
