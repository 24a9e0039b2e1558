# Checks the directions of the product folders:
#   core <- system <- ui <- settings, history, update <- panel <- onboarding <- app
# A folder includes headers of its own folder and of folders below it only; settings, history and
# update do not include one another; panel reaches history only through the session's hooks; only
# app/ includes system/linux/ headers (it picks the platform), and only system/linux/ includes
# platform headers.
# The platform reaches the other folders only as ports that app/ hands down, never at link time:
# system/linux/ defines nothing declared elsewhere (no source there implements a header of another
# folder, no definition there is scoped by a class or namespace of another folder), and no
# folder's CMakeLists.txt but app's links quenza_system_linux.
#
#   cmake -DSOURCE_DIR=<tree> [-DEXPECTED=<file>] -P check-layering.cmake
# Without EXPECTED it fails when it finds a wrong include. With EXPECTED it fails unless it finds
# exactly the violations listed in that file, one "file: header" a line.

cmake_minimum_required(VERSION 3.25)

set(folders core system ui settings history update panel onboarding app)
set(rank_core 0)
set(rank_system 1)
set(rank_ui 2)
set(rank_settings 3)
set(rank_history 3)
set(rank_update 3)
set(rank_panel 4)
set(rank_onboarding 5)
set(rank_app 6)
# Folders of one rank that must not include one another.
set(separate_folders settings history update)
# First path parts and bare names of the headers of X11, AT-SPI, libsecret, Tesseract,
# PocketSphinx (with sphinxbase, which is included from its own folder) and systemd.
set(platform_roots xcb X11 atspi libsecret tesseract pocketsphinx sphinxbase systemd)
set(platform_names pocketsphinx.h cmd_ln.h)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

set(patterns)
foreach(folder ${folders})
  list(APPEND patterns ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
endforeach()
file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${patterns})
list(SORT files)

set(violations)
foreach(file ${files})
  string(REGEX MATCH "^[^/]+" folder ${file})
  set(is_linux_adapter FALSE)
  if(file MATCHES "^system/linux/")
    set(is_linux_adapter TRUE)
  endif()
  file(STRINGS ${SOURCE_DIR}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line ${lines})
    if(NOT line MATCHES "include[ \t]*[<\"]([^>\"]+)[>\"]")
      continue()
    endif()
    set(header ${CMAKE_MATCH_1})
    string(REGEX MATCH "^[^/]+" root ${header})
    get_filename_component(name ${header} NAME)
    set(wrong FALSE)
    if(root IN_LIST folders AND header MATCHES "/")
      if(${rank_${root}} GREATER ${rank_${folder}})
        set(wrong TRUE)
      elseif(folder STREQUAL "panel" AND root STREQUAL "history")
        set(wrong TRUE)
      elseif(NOT root STREQUAL folder AND root IN_LIST separate_folders AND folder IN_LIST separate_folders)
        set(wrong TRUE)
      elseif(header MATCHES "^system/linux/" AND NOT is_linux_adapter AND NOT folder STREQUAL "app")
        set(wrong TRUE)
      endif()
    endif()
    if((root IN_LIST platform_roots OR name IN_LIST platform_names) AND NOT is_linux_adapter)
      set(wrong TRUE)
    endif()
    if(wrong)
      list(APPEND violations "${file}: ${header}")
    endif()
  endforeach()
endforeach()

# The classes and namespaces the headers outside system/linux/ declare (not forward declarations).
set(declared_names)
foreach(file ${files})
  if(NOT file MATCHES "\\.h$" OR file MATCHES "^system/linux/")
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/${file} lines REGEX "^[ \t]*(class|struct|namespace)[ \t]+[A-Za-z_]")
  foreach(line ${lines})
    if(line MATCHES ";[ \t]*$" OR NOT line MATCHES "^[ \t]*(class|struct|namespace)[ \t]+([A-Za-z_][A-Za-z0-9_:]*)")
      continue()
    endif()
    string(REPLACE "::" ";" parts "${CMAKE_MATCH_2}")
    list(APPEND declared_names ${parts})
  endforeach()
endforeach()
list(REMOVE_ITEM declared_names quenza)
list(REMOVE_DUPLICATES declared_names)

foreach(file ${files})
  if(NOT file MATCHES "^system/linux/.*\\.cpp$")
    continue()
  endif()
  # An adapter's own header is its port's neighbour in system/linux/, not the port itself.
  get_filename_component(base ${file} NAME_WE)
  file(STRINGS ${SOURCE_DIR}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]*/${base}\\.h\"")
  foreach(line ${includes})
    if(NOT line MATCHES "\"(([a-z]+)/([^\"]*/)?${base}\\.h)\"")
      continue()
    endif()
    set(header ${CMAKE_MATCH_1})
    set(root ${CMAKE_MATCH_2})
    if(root IN_LIST folders AND NOT header MATCHES "^system/linux/")
      list(APPEND violations "${file}: defines ${header}")
    endif()
  endforeach()
  # Definitions at the top level: "Type Scope::name(" and "namespace a::Scope {".
  file(STRINGS ${SOURCE_DIR}/${file} lines REGEX "^[A-Za-z_]")
  foreach(line ${lines})
    set(scopes)
    if(line MATCHES "^namespace[ \t]+([A-Za-z0-9_:]+)")
      string(REPLACE "::" ";" scopes "${CMAKE_MATCH_1}")
    elseif(NOT line MATCHES "[;=][ \t]*$" AND line MATCHES "(^|[ &*])([A-Za-z_][A-Za-z0-9_]*)::~?[A-Za-z_][A-Za-z0-9_]*\\(")
      set(scopes ${CMAKE_MATCH_2})
    endif()
    foreach(scope ${scopes})
      if(scope IN_LIST declared_names)
        list(APPEND violations "${file}: defines ${scope}")
      endif()
    endforeach()
  endforeach()
endforeach()

# Only the composition root links the platform's adapters; system/linux/ makes them.
foreach(folder ${folders})
  if(folder STREQUAL "app" OR NOT EXISTS ${SOURCE_DIR}/${folder}/CMakeLists.txt)
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/${folder}/CMakeLists.txt lines REGEX "quenza_system_linux")
  foreach(line ${lines})
    if(NOT line MATCHES "^[ \t]*#")
      list(APPEND violations "${folder}/CMakeLists.txt: quenza_system_linux")
      break()
    endif()
  endforeach()
endforeach()

list(REMOVE_DUPLICATES violations)
list(SORT violations)
if(DEFINED EXPECTED)
  file(STRINGS ${EXPECTED} expected)
  list(SORT expected)
  if(NOT violations STREQUAL expected)
    string(REPLACE ";" "\n  " found "${violations}")
    string(REPLACE ";" "\n  " wanted "${expected}")
    message(FATAL_ERROR "found:\n  ${found}\nexpected:\n  ${wanted}")
  endif()
  message(STATUS "${SOURCE_DIR}: the expected violations were found")
elseif(violations)
  string(REPLACE ";" "\n  " found "${violations}")
  message(FATAL_ERROR "Against the layering (core <- system <- ui <- settings, history, "
                      "update <- panel <- onboarding <- app; settings, history and update apart; "
                      "platform headers only in system/linux/, system/linux/ headers and library "
                      "only in app/, no port defined at link time):\n  ${found}")
else()
  message(STATUS "The layering holds in ${SOURCE_DIR}")
endif()
