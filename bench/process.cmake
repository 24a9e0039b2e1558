# The whole program, started as a user starts it; scripts/bench runs it under the desktop test
# environment with a tray.
pkg_check_modules(BENCH_XCB REQUIRED IMPORTED_TARGET xcb xcb-xtest xcb-keysyms)
quenza_add_bench(process
  APP
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ProcessBench.cpp ${PROJECT_SOURCE_DIR}/tests/support/TextAppProcess.cpp
  LIBS Qt6::Core Qt6::Gui Qt6::Test PkgConfig::BENCH_XCB)
if(NOT TARGET quenza_test_textapp)
  add_executable(quenza_test_textapp ${PROJECT_SOURCE_DIR}/tests/support/textapp/TextApp.cpp)
  target_link_libraries(quenza_test_textapp PRIVATE quenza_options Qt6::Widgets)
endif()
target_compile_definitions(bench_process PRIVATE
  QUENZA_PROGRAM_PATH="$<TARGET_FILE:quenza>" QUENZA_TEXTAPP_PATH="$<TARGET_FILE:quenza_test_textapp>")
add_dependencies(bench_process quenza quenza_test_textapp)
