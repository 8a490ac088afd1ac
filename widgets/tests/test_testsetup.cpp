// The shared set-up of the widget tests: each test starts from a HOME of its own, and no
// handler of a modal box that a test before it set up is left.

#include <gtest/gtest.h>

#include <QApplication>

#include "AppSupportTestUtils.h"

#include "../../base/tests/common/PerTestEnvironmentGuard.h"

namespace {
testing::Environment * const testEnv =
	testing::AddGlobalTestEnvironment(new apptest::QtTestEnvironment<QApplication>);
} // namespace

TESTSUPPORT_GUARD_PER_TEST_ENVIRONMENT(WidgetsTestSetup, testsupport::PerTestListeners::HomeAndModals)
