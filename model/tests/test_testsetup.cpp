// The shared set-up of the database and model tests: each test starts from a HOME of its own.

#include <gtest/gtest.h>

#include "DatabaseTestUtils.h"

#include "../../base/tests/common/PerTestEnvironmentGuard.h"

namespace {
const testing::Environment * const env = testing::AddGlobalTestEnvironment(new dbtest::Environment);
} // namespace

TESTSUPPORT_GUARD_PER_TEST_ENVIRONMENT(ModelTestSetup, testsupport::PerTestListeners::Home)
