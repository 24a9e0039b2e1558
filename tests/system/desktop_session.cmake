# The user's desktop session against real captures and windows: the stored accessibility
# setting and the keyboard focus going back after our window hides.
foreach(test AccessibilitySetting FocusReturn)
  quenza_add_test(test_system_${test}
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/${test}Test.cpp
    LIBS quenza_system quenza_test_support
    DISPLAY
    RESOURCE_LOCK display)
  target_compile_definitions(test_system_${test} PRIVATE QUENZA_TEXTAPP_PATH="$<TARGET_FILE:quenza_test_textapp>")
  add_dependencies(test_system_${test} quenza_test_textapp)
endforeach()
