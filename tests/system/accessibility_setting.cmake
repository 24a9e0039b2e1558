quenza_add_test(test_system_accessibility_setting
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/AccessibilitySettingTest.cpp
  LIBS quenza_system quenza_test_support
  DISPLAY
  RESOURCE_LOCK display)
target_compile_definitions(test_system_accessibility_setting PRIVATE
  QUENZA_TEXTAPP_PATH="$<TARGET_FILE:quenza_test_textapp>")
add_dependencies(test_system_accessibility_setting quenza_test_textapp)
