# One interface target carries the language standard, the warnings and the Qt strictness defines.
add_library(quenza_options INTERFACE)
target_compile_features(quenza_options INTERFACE cxx_std_23)
target_compile_options(quenza_options INTERFACE -Wall -Wextra -Wpedantic)
if(QUENZA_WERROR)
  target_compile_options(quenza_options INTERFACE -Werror)
endif()
target_compile_definitions(quenza_options INTERFACE
  QT_NO_CAST_FROM_ASCII
  QT_NO_CONTEXTLESS_CONNECT
  QT_NO_URL_CAST_FROM_STRING
  QUENZA_APP_ID="${QUENZA_APP_ID}"
  QUENZA_CLOUD_BASE_URL="${QUENZA_CLOUD_BASE_URL}"
  QUENZA_UPDATE_FEED_URL="${QUENZA_UPDATE_FEED_URL}"
  QUENZA_WEBSITE_URL="${QUENZA_WEBSITE_URL}"
  QUENZA_VERSION="${PROJECT_VERSION}")
target_include_directories(quenza_options INTERFACE ${PROJECT_SOURCE_DIR})

if(QUENZA_SANITIZE)
  set(_san -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_compile_options(quenza_options INTERFACE ${_san})
  target_link_options(quenza_options INTERFACE ${_san})
endif()

# quenza_autogen_follows_sources(TARGET SOURCES...): when the glob re-check finds a new file, moc
# does not look again by itself; a generated source that names the list, rewritten only when the list
# changes, is among the files moc's step depends on, so a new header gets its moc run.
function(quenza_autogen_follows_sources target)
  set(list_source ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.cpp)
  list(JOIN ARGN "\n// " listing)
  file(CONFIGURE OUTPUT ${list_source} CONTENT "// Sources of ${target}:\n// ${listing}\n")
  target_sources(${target} PRIVATE ${list_source})
endfunction()

# quenza_add_folder_library(NAME DIRS ... LIBS ...): one library target per folder, its sources
# found by glob so that adding a file needs no edit here. Deps go in LIBS.
function(quenza_add_folder_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;LIBS" ${ARGN})
  set(sources)
  foreach(dir ${ARG_DIRS})
    file(GLOB dir_sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
    list(APPEND sources ${dir_sources})
  endforeach()
  add_library(${name} STATIC ${sources})
  quenza_autogen_follows_sources(${name} ${sources})
  # Keeps an empty folder linkable until its first source lands.
  if(NOT sources)
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  target_link_libraries(${name} PUBLIC quenza_options ${ARG_LIBS})
endfunction()

# quenza_add_module(NAME FILE SOURCES ... LIBS ...): a library that one feature loads at its first
# use (core/LoadableModule), so that the libraries it links are not mapped at start. It goes to
# lib/quenza/FILE.so beside the bin folder, in the build tree as when installed, and exports only
# its entry functions.
function(quenza_add_module name)
  cmake_parse_arguments(ARG "" "FILE" "SOURCES;LIBS" ${ARGN})
  add_library(${name} MODULE ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE quenza_options ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES
    PREFIX "" OUTPUT_NAME ${ARG_FILE}
    LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib/quenza
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  install(TARGETS ${name} LIBRARY DESTINATION lib/quenza)
endfunction()
