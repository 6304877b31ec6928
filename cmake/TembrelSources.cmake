# Source collection shared by src/ and tests/: a subsystem is a folder, its windows live in ui/.
set(TEMBREL_SUBSYSTEMS platform base window database chemistry records graph diagrams dialogs reports printing phreeqc workspace shell)

# Core sources: src/<subsystem>/*.cpp (never ui/, never the library or main).
function(tembrel_core_sources out)
  set(files)
  foreach(sub IN LISTS TEMBREL_SUBSYSTEMS)
    file(GLOB found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${sub}/*.cpp)
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

function(tembrel_ui_sources out)
  set(files)
  foreach(sub IN LISTS TEMBREL_SUBSYSTEMS)
    file(GLOB found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${sub}/ui/*.cpp ${PROJECT_SOURCE_DIR}/src/${sub}/ui/*.h
                      ${PROJECT_SOURCE_DIR}/src/${sub}/ui/*.qrc)
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()
