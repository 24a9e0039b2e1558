quenza_add_test(test_core_prompt
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PromptTemplateTest.cpp ${CMAKE_CURRENT_LIST_DIR}/GlossaryTermTest.cpp
  LIBS quenza_core)
