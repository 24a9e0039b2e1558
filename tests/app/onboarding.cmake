quenza_add_test(test_app_onboarding
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/OnboardingViewTest.cpp ${CMAKE_CURRENT_LIST_DIR}/OnboardingFixture.h
  LIBS quenza_app quenza_test_support
  GUI)

quenza_add_test(test_app_motion_preference
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/PortalMotionPreferenceTest.cpp
  LIBS quenza_system quenza_test_support Qt6::DBus)

quenza_add_test(test_app_onboarding_screenshots
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/OnboardingScreenshotTest.cpp ${CMAKE_CURRENT_LIST_DIR}/OnboardingFixture.h
  LIBS quenza_app quenza_test_support
  DISPLAY
  RESOURCE_LOCK display)
