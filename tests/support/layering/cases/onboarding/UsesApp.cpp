#include "onboarding/UsesApp.h"
#include "panel/FloatingPanel.h"
#include "app/AppCoordinator.h"
