# A keyring of its own on a bus of its own: the daemon is stopped, which must not reach the
# session's shared one.
quenza_add_test(test_system_secret_service_limits
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SecretServiceLimitsTest.cpp
  LIBS quenza_system quenza_test_support)
