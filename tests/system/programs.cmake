# Capture and insertion against real programs (installed by scripts/install-deps); each test
# starts its programs with throwaway profiles and stops them by pid.
quenza_add_test(test_system_programs
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/RealProgramsTest.cpp
  LIBS quenza_system quenza_test_support
  DISPLAY
  RESOURCE_LOCK display
  TIMEOUT 240)
target_compile_definitions(test_system_programs PRIVATE
  QUENZA_TEXTAPP_PATH="$<TARGET_FILE:quenza_test_textapp>"
  QUENZA_TEST_PAGE="${PROJECT_SOURCE_DIR}/tests/support/pages/capture.html")
add_dependencies(test_system_programs quenza_test_textapp)
