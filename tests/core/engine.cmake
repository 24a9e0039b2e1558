quenza_add_test(test_core_engine
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/TranslationStreamTest.cpp
  LIBS quenza_core quenza_test_support)
