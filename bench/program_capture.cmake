quenza_add_bench(program_capture
  GUI
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ProgramCaptureBench.cpp
          ${PROJECT_SOURCE_DIR}/tests/support/DesktopProgram.cpp
          ${PROJECT_SOURCE_DIR}/tests/support/ProgramLaunchers.cpp
  LIBS quenza_system Qt6::Widgets Qt6::Test)
target_compile_definitions(bench_program_capture PRIVATE
  QUENZA_TEST_PAGE="${PROJECT_SOURCE_DIR}/tests/support/pages/capture.html")
