quenza_add_test(test_onboarding
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/OnboardingViewTest.cpp ${CMAKE_CURRENT_LIST_DIR}/OnboardingFixture.h
  LIBS quenza_onboarding quenza_test_support
  GUI)

quenza_add_test(test_onboarding_screenshots
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/OnboardingScreenshotTest.cpp ${CMAKE_CURRENT_LIST_DIR}/OnboardingFixture.h
  LIBS quenza_onboarding quenza_test_support
  DISPLAY
  RESOURCE_LOCK display)
