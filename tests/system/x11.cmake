# The real text application that the desktop tests select in, copy from and paste into.
add_executable(quenza_test_textapp ${PROJECT_SOURCE_DIR}/tests/support/textapp/TextApp.cpp)
target_link_libraries(quenza_test_textapp PRIVATE quenza_options Qt6::Widgets)

quenza_add_test(test_system_x11
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/X11DesktopTest.cpp
  LIBS quenza_system_linux quenza_system quenza_test_support
  DISPLAY
  RESOURCE_LOCK display)
target_compile_definitions(test_system_x11 PRIVATE QUENZA_TEXTAPP_PATH="$<TARGET_FILE:quenza_test_textapp>")
add_dependencies(test_system_x11 quenza_test_textapp)
