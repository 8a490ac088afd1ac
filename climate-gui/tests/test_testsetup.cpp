// The shared set-up of the climate GUI tests (tests/common): each test starts from a HOME of
// its own, and no handler of a modal box that a test before it set up is left.

#include <gtest/gtest.h>

#include "../../base/tests/common/PerTestEnvironmentGuard.h"

TESTSUPPORT_GUARD_PER_TEST_ENVIRONMENT(ClimateGuiTestSetup, testsupport::PerTestListeners::HomeAndModals)
