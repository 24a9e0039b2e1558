quenza_add_test(test_update_appcast_parser
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/AppcastParserTest.cpp
  LIBS quenza_update)
