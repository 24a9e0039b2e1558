quenza_add_bench(core
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/CoreBench.cpp
  LIBS quenza_core)
