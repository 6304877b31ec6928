cmake_minimum_required(VERSION 3.25)
# Fails when a source file includes a header of a higher layer, when a folder is missing from the
# layer table, or when folders of one layer include each other in a circle.
# Run as: cmake -DSOURCE_DIR=<checkout>/src -P LayerCheck.cmake
#
# The layer table, bottom to top. A file may include its own layer and the layers below it. The
# windows of a folder (its ui/) sit just above its core: a window includes its own core, lower core
# folders and lower ui/ folders, platform/ui among them; no core file includes a window. Only
# shell/ui and app/ (the main window and main()) form the top layer. kestrin is apart: it includes
# nothing of the program, and the program may read only its shared record layout (MapFileFormat.h).
set(LAYER_platform 10)
set(LAYER_base 15)
set(LAYER_window 17)
set(LAYER_database 20)
set(LAYER_chemistry 30)
set(LAYER_records 40)
set(LAYER_graph 50)
set(LAYER_diagrams 60)
set(LAYER_dialogs 60)
set(LAYER_reports 60)
set(LAYER_printing 60)
set(LAYER_phreeqc 60)
set(LAYER_workspace 70)
set(LAYER_shell 80)
set(LAYER_app 90)
# A ui/ folder's layer above its core's, below the next core layer.
set(UI_ABOVE_CORE 5)

# Windows that still include the shell's core or workspace/ directly, from before windows kept to
# their layer: each is tolerated as it stands, no other window may do the same, and an entry whose
# include has gone must leave the list, so that it only shrinks. What such a window needs belongs
# in an interface of a lower layer (as window/ui/ChildHostLink.h).
set(WINDOWS_REACHING_UP
  "dialogs/ui/OptionDialogBase.cpp > workspace/OptionDialogDefaults.h"
  "dialogs/ui/frmMapParams.cpp > shell/MapViews.h"
  "dialogs/ui/frmMapParams.cpp > shell/ShellState.h"
  "dialogs/ui/frmMapParams.cpp > workspace/OptionDialogDefaults.h"
  "dialogs/ui/frmSchoellerParams.cpp > workspace/OptionDialogDefaults.h"
)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "LayerCheck: SOURCE_DIR not given")
endif()

# The layer name of a path below src/: its first folder, with "/ui" for a ui/ folder.
function(layer_of relpath out_folder)
  string(REGEX MATCH "^([^/]+)/(ui/)?" _ "${relpath}")
  if(CMAKE_MATCH_2)
    set(${out_folder} "${CMAKE_MATCH_1}/ui" PARENT_SCOPE)
  else()
    set(${out_folder} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  endif()
endfunction()

function(layer_number folder out)
  string(REGEX REPLACE "/ui$" "" core "${folder}")
  if(folder STREQUAL "shell/ui")
    set(${out} ${LAYER_app} PARENT_SCOPE)
  elseif(NOT core STREQUAL folder AND DEFINED LAYER_${core})
    math(EXPR number "${LAYER_${core}} + ${UI_ABOVE_CORE}")
    set(${out} ${number} PARENT_SCOPE)
  elseif(DEFINED LAYER_${folder})
    set(${out} ${LAYER_${folder}} PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
set(failures "")
set(edges "")
set(reaching_up "")
foreach(rel IN LISTS sources)
  layer_of("${rel}" from)
  file(STRINGS "${SOURCE_DIR}/${rel}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  if(from STREQUAL "kestrin")
    foreach(line IN LISTS lines)
      string(REGEX MATCH "\"([^\"]+)\"" _ "${line}")
      if(CMAKE_MATCH_1 MATCHES "/" AND NOT CMAKE_MATCH_1 MATCHES "^kestrin/")
        string(APPEND failures "${rel}: kestrin includes ${CMAKE_MATCH_1} of the program\n")
      endif()
    endforeach()
    continue()
  endif()
  layer_number("${from}" from_layer)
  if(from_layer STREQUAL "")
    string(APPEND failures "${rel}: folder ${from} is not in the layer table (cmake/LayerCheck.cmake)\n")
    continue()
  endif()
  foreach(line IN LISTS lines)
    string(REGEX MATCH "\"([^\"]+)\"" _ "${line}")
    set(inc "${CMAKE_MATCH_1}")
    if(NOT inc MATCHES "/")
      continue()  # a header beside the file
    endif()
    layer_of("${inc}" to)
    if(to STREQUAL "kestrin")
      if(NOT inc STREQUAL "kestrin/MapFileFormat.h")
        string(APPEND failures "${rel}: includes ${inc}; of kestrin only kestrin/MapFileFormat.h is shared\n")
      endif()
      continue()
    endif()
    layer_number("${to}" to_layer)
    if(to MATCHES "/ui$" AND NOT from MATCHES "/ui$" AND NOT from STREQUAL "app")
      string(APPEND failures "${rel}: includes ${inc}, a window, from core folder ${from}\n")
    elseif(to_layer STREQUAL "")
      string(APPEND failures "${rel}: includes ${inc} of folder ${to}, which is not in the layer table\n")
    elseif(to_layer GREATER from_layer AND "${rel} > ${inc}" IN_LIST WINDOWS_REACHING_UP)
      list(APPEND reaching_up "${rel} > ${inc}")
    elseif(to_layer GREATER from_layer)
      string(APPEND failures "${rel}: includes ${inc}, a higher layer (${to} ${to_layer} above ${from} ${from_layer})\n")
    elseif(NOT to STREQUAL from AND to_layer EQUAL from_layer)
      list(APPEND edges "${from}>${to}")
    endif()
  endforeach()
endforeach()

foreach(entry IN LISTS WINDOWS_REACHING_UP)
  if(NOT entry IN_LIST reaching_up)
    string(APPEND failures "${entry}: no longer included; take it off WINDOWS_REACHING_UP\n")
  endif()
endforeach()

# Folders of one layer may include each other, but not in a circle: close the relation and look
# for a folder that reaches itself.
list(REMOVE_DUPLICATES edges)
set(reach ${edges})
set(changed TRUE)
while(changed)
  set(changed FALSE)
  foreach(a IN LISTS reach)
    string(REPLACE ">" ";" ab "${a}")
    list(GET ab 0 x)
    list(GET ab 1 y)
    foreach(b IN LISTS edges)
      string(REPLACE ">" ";" bc "${b}")
      list(GET bc 0 y2)
      list(GET bc 1 z)
      if(y STREQUAL y2 AND NOT "${x}>${z}" IN_LIST reach)
        list(APPEND reach "${x}>${z}")
        set(changed TRUE)
      endif()
    endforeach()
  endforeach()
endwhile()
foreach(a IN LISTS reach)
  string(REPLACE ">" ";" ab "${a}")
  list(GET ab 0 x)
  list(GET ab 1 y)
  if(x STREQUAL y)
    string(APPEND failures "folder ${x} includes itself through other folders of its layer\n")
  endif()
endforeach()

if(failures)
  message(FATAL_ERROR "Layer check failed:\n${failures}")
endif()
list(LENGTH sources count)
message(STATUS "Layer check: ${count} files keep to the layer table")
