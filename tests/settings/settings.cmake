quenza_add_test(test_settings_user_defaults
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/UserDefaultsTest.cpp
  LIBS quenza_settings quenza_test_support)

# Tests on the shared Secret Service take the keyring lock: items are named alike.
quenza_add_test(test_settings_keychain
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/KeychainStoreTest.cpp
  LIBS quenza_settings
  RESOURCE_LOCK keyring)

quenza_add_test(test_settings_store
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SettingsStoreTest.cpp ${CMAKE_CURRENT_LIST_DIR}/PreferencesTest.cpp
  LIBS quenza_settings quenza_test_support)

quenza_add_test(test_settings_glossary_usage
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/GlossaryStoreTest.cpp ${CMAKE_CURRENT_LIST_DIR}/UsageStoreTest.cpp
  LIBS quenza_settings quenza_test_support)

quenza_add_test(test_settings_app_environment
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/AppEnvironmentTest.cpp
  LIBS quenza_settings quenza_system_linux quenza_test_support Qt6::DBus
  GUI)

quenza_add_test(test_settings_account
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/AuthStoreTest.cpp ${CMAKE_CURRENT_LIST_DIR}/BillingStoreTest.cpp
  LIBS quenza_settings quenza_test_support)

quenza_add_test(test_settings_secrets_stay_out
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SecretsStayOutTest.cpp
  LIBS quenza_settings quenza_test_support
  RESOURCE_LOCK keyring)

quenza_add_test(test_settings_sign_in_views
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SignInFormTest.cpp
  LIBS quenza_settings quenza_test_support
  GUI)

quenza_add_test(test_settings_window_views
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SettingsViewTest.cpp ${CMAKE_CURRENT_LIST_DIR}/GlossaryTermsModelTest.cpp
  LIBS quenza_settings quenza_system_linux quenza_test_support
  GUI)

quenza_add_test(test_settings_account_views
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/AccountTabTest.cpp
  LIBS quenza_settings quenza_test_support
  GUI)

quenza_add_test(test_settings_account_keyring
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/AccountKeyringTest.cpp
  LIBS quenza_settings quenza_test_support
  GUI
  RESOURCE_LOCK keyring)

quenza_add_test(test_settings_screenshots
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SettingsScreenshotTest.cpp
  LIBS quenza_settings quenza_test_support Qt6::DBus
  DISPLAY
  RESOURCE_LOCK display)

# A keyring of its own on a bus of its own: the daemon is stopped, which must not reach the
# session's shared one.
quenza_add_test(test_settings_stalled_keyring
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/StalledKeyringTest.cpp
  LIBS quenza_settings quenza_test_support
  GUI)
