cmake_minimum_required(VERSION 3.25)
# Fails when a source file keeps mutable memory in a function-local static, a static inline member
# or a thread_local: memory reused from one call to the next belongs to an object that owns the
# work, or to a named state that the reset of the open database reaches. Constant tables stay.
# Run as: cmake -DSOURCE_DIR=<checkout>/src -P ScratchMemoryCheck.cmake
#
# Program state that is not scratch memory, kept in an accessor of its own: file and variable name.
set(kept_state
  "base/AtomicFile.cpp:engine"      # the random engine of temporary names
  "base/NumberFormat.cpp:kept"      # the last few number patterns taken apart, a memo of results
  "base/NumberFormat.cpp:next"
  "database/ProgramMode.cpp:mode"   # the graph mode, emptied by the reset
  "records/TextWindows.cpp:windows" # the table of open text windows, emptied by the reset
  "shell/OptionWindows.cpp:plugs"   # the menu plugs of the option windows
  "shell/ui/ToolbarIcons.cpp:icons" # the toolbar's pictures, made once
)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "ScratchMemoryCheck: SOURCE_DIR not given")
endif()

set(containers "std::(string|basic_string|vector|array|deque|list|map|set|unordered_map|unordered_set)")
# An indented declaration (inside a function or a class) of a variable, not of a function: the name
# is followed by an initializer, a semicolon, or parentheses around one word (a size).
set(variable "[ \t]+([A-Za-z_][A-Za-z0-9_]*)[ \t]*(;|=|\\{|\\([^ )]+\\)[ \t]*;)")
set(static_container "^[ \t]+static[ \t]+(inline[ \t]+)?${containers}[^;=({]*${variable}")
set(any_thread_local "^[ \t]+(static[ \t]+)?thread_local[ \t]+[^;=({]*${variable}")

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
set(failures "")
foreach(rel IN LISTS sources)
  file(STRINGS "${SOURCE_DIR}/${rel}" lines REGEX "^[ \t]+(static|thread_local)[ \t]")
  foreach(line IN LISTS lines)
    if(line MATCHES "^[ \t]+(static[ \t]+|inline[ \t]+|thread_local[ \t]+)*(const|constexpr)[ \t]")
      continue()
    endif()
    if(line MATCHES "${static_container}" OR line MATCHES "${any_thread_local}")
      string(REGEX MATCH "${variable}" _ "${line}")
      if(NOT "${rel}:${CMAKE_MATCH_1}" IN_LIST kept_state)
        string(STRIP "${line}" shown)
        string(APPEND failures "${rel}: ${shown}\n")
      endif()
    endif()
  endforeach()
endforeach()

if(failures)
  message(FATAL_ERROR "Scratch memory check failed: mutable memory kept in a static or thread_local; give it "
                      "an owner (a member of the object doing the work, or a named state the reset reaches):\n"
                      "${failures}")
endif()
list(LENGTH sources count)
message(STATUS "Scratch memory check: ${count} files keep no memory in statics")
