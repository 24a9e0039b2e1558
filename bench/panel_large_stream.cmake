quenza_add_bench(panel_large_stream
  GUI
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PanelLargeStreamBench.cpp ${CMAKE_CURRENT_LIST_DIR}/ServerThread.h
    ${CMAKE_CURRENT_LIST_DIR}/EndlessEvents.h
    ${PROJECT_SOURCE_DIR}/tests/panel/SessionFixture.cpp
    ${PROJECT_SOURCE_DIR}/tests/support/LocalHttpServer.cpp
    ${PROJECT_SOURCE_DIR}/tests/support/FakeSpeechEngine.cpp
    ${PROJECT_SOURCE_DIR}/tests/support/FakeSpeechService.cpp
    ${PROJECT_SOURCE_DIR}/tests/support/FakeSpeechInput.cpp
    ${PROJECT_SOURCE_DIR}/tests/support/ManualDelayScheduler.cpp
  LIBS quenza_panel Qt6::Widgets Qt6::Network Qt6::Test)
