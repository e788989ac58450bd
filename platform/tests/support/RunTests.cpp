#include "platform/tests/support/RunTests.h"

#include <gtest/gtest.h>

namespace Platform::Tests {

int RunAllTests() {
    const int result = RUN_ALL_TESTS();
    const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
    // A skipped test counts neither as successful nor as failed.
    if (result == 0 && unit.skipped_test_count() > 0 && unit.successful_test_count() == 0) return kAllTestsSkipped;
    return result;
}

}  // namespace Platform::Tests
