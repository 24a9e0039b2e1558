quenza_add_test(test_core_language
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/LanguageTest.cpp
  LIBS quenza_core)
