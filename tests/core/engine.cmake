quenza_add_test(test_core_engine
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/TranslationStreamTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EventStreamDecoderTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TranslationVariantsTest.cpp
  LIBS quenza_core quenza_test_support)
quenza_add_test(test_core_account
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/AccountClientsTest.cpp
  LIBS quenza_core quenza_test_support)
