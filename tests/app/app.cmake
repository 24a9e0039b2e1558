quenza_add_test(test_app_coordinator
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/AppCoordinatorTest.cpp ${CMAKE_CURRENT_LIST_DIR}/AppFixture.h
  LIBS quenza_app quenza_test_support
  GUI)
quenza_add_test(test_app_menu
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TrayMenuTest.cpp ${CMAKE_CURRENT_LIST_DIR}/AppFixture.h
  LIBS quenza_app quenza_test_support
  GUI)
quenza_add_test(test_app_instance
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SingleInstanceTest.cpp
  LIBS quenza_app quenza_test_support
  GUI
  TIMEOUT 120)
# Some cases start the real program.
target_compile_definitions(test_app_instance PRIVATE QUENZA_PROGRAM_PATH="$<TARGET_FILE:quenza>")
add_dependencies(test_app_instance quenza)
# Real keys from the X server, into a window and into the open menu.
quenza_add_test(test_app_menu_keys
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TrayMenuKeysTest.cpp ${CMAKE_CURRENT_LIST_DIR}/AppFixture.h
  LIBS quenza_app quenza_test_support
  DISPLAY
  RESOURCE_LOCK display)
