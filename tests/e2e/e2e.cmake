# The real program under the desktop test environment.
pkg_check_modules(E2E_ATSPI REQUIRED IMPORTED_TARGET atspi-2)
quenza_add_test(test_e2e_program
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ProgramTest.cpp ${CMAKE_CURRENT_LIST_DIR}/QuenzaSession.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QuenzaSession.h ${CMAKE_CURRENT_LIST_DIR}/AccessibleTree.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AccessibleTree.h
  LIBS quenza_history quenza_settings quenza_test_support PkgConfig::E2E_ATSPI
  DISPLAY
  RESOURCE_LOCK display
  TIMEOUT 120)
target_compile_definitions(test_e2e_program PRIVATE
  QUENZA_PROGRAM_PATH="$<TARGET_FILE:quenza>" QUENZA_TEXTAPP_PATH="$<TARGET_FILE:quenza_test_textapp>")
add_dependencies(test_e2e_program quenza quenza_test_textapp)
