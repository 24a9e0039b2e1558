# Checks the include directions of the product folders:
#   core <- system <- ui <- settings, history, update <- panel <- onboarding <- app
# A folder includes headers of its own folder and of folders below it only; panel reaches history
# only through the session's hooks; only app/ includes system/linux/ headers (it picks the
# platform), and only system/linux/ includes platform headers.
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
  message(FATAL_ERROR "Includes against the layering (core <- system <- ui <- settings, history, "
                      "update <- panel <- onboarding <- app; platform headers only in system/linux/, "
                      "system/linux/ headers only in app/):\n  ${found}")
else()
  message(STATUS "The layering holds in ${SOURCE_DIR}")
endif()
