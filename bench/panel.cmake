# The fakes the panel's session needs come from tests/support, which a benchmark build does not build.
quenza_add_bench(panel
  GUI
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PanelBench.cpp
    ${PROJECT_SOURCE_DIR}/tests/panel/SessionFixture.cpp
    ${PROJECT_SOURCE_DIR}/tests/support/FakeSpeechEngine.cpp
    ${PROJECT_SOURCE_DIR}/tests/support/FakeSpeechService.cpp
    ${PROJECT_SOURCE_DIR}/tests/support/FakeSpeechInput.cpp
    ${PROJECT_SOURCE_DIR}/tests/support/ManualDelayScheduler.cpp
  LIBS quenza_panel Qt6::Widgets)
