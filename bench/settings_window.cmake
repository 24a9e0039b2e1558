quenza_add_bench(settings_window
  GUI
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SettingsWindowBench.cpp
    ${PROJECT_SOURCE_DIR}/tests/support/FakeSpeechService.cpp ${PROJECT_SOURCE_DIR}/tests/support/FakeSpeechEngine.cpp
    ${PROJECT_SOURCE_DIR}/tests/support/InMemorySecretStore.cpp
  LIBS quenza_settings Qt6::Widgets Qt6::Network)
