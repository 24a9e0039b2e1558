quenza_add_test(test_system_focus_return
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/FocusReturnTest.cpp
  LIBS quenza_system quenza_test_support
  DISPLAY
  RESOURCE_LOCK display)
target_compile_definitions(test_system_focus_return PRIVATE
  QUENZA_TEXTAPP_PATH="$<TARGET_FILE:quenza_test_textapp>")
add_dependencies(test_system_focus_return quenza_test_textapp)
