if(NOT TARGET quenza_test_textapp)
  add_executable(quenza_test_textapp ${PROJECT_SOURCE_DIR}/tests/support/textapp/TextApp.cpp)
  target_link_libraries(quenza_test_textapp PRIVATE quenza_options Qt6::Widgets)
endif()

quenza_add_bench(system_x11
  GUI
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SystemX11Bench.cpp ${PROJECT_SOURCE_DIR}/tests/support/TextAppProcess.cpp
  LIBS quenza_system_linux quenza_system Qt6::Widgets Qt6::Test)
target_compile_definitions(bench_system_x11 PRIVATE QUENZA_TEXTAPP_PATH="$<TARGET_FILE:quenza_test_textapp>")
add_dependencies(bench_system_x11 quenza_test_textapp)
