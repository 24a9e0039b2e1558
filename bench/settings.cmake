quenza_add_bench(settings
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SettingsBench.cpp
  LIBS quenza_settings Qt6::Core)
