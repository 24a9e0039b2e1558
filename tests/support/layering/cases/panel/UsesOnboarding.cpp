#include "panel/UsesOnboarding.h"
#include "onboarding/OnboardingView.h"
