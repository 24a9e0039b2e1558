quenza_add_test(test_app_speech_wind_down
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SpeechWindDownTest.cpp
  LIBS quenza_app quenza_test_support
  GUI)
