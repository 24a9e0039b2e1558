quenza_add_bench(translation_memory
  GUI
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TranslationMemoryBench.cpp
    ${PROJECT_SOURCE_DIR}/tests/panel/SessionFixture.cpp
    ${PROJECT_SOURCE_DIR}/tests/support/LocalHttpServer.cpp
    ${PROJECT_SOURCE_DIR}/tests/support/FakeSpeechEngine.cpp
    ${PROJECT_SOURCE_DIR}/tests/support/FakeSpeechService.cpp
    ${PROJECT_SOURCE_DIR}/tests/support/FakeSpeechInput.cpp
    ${PROJECT_SOURCE_DIR}/tests/support/ManualDelayScheduler.cpp
  LIBS quenza_app quenza_panel Qt6::Widgets Qt6::Network Qt6::Test)
