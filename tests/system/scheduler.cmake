quenza_add_test(test_system_scheduler
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TimerDelaySchedulerTest.cpp
  LIBS quenza_system)
