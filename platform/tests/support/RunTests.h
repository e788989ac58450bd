#pragma once

namespace Platform::Tests {

// What a test program returns when every test it ran was skipped (none passed, none failed): ctest
// counts such a run as skipped (SKIP_RETURN_CODE), not as passed.
inline constexpr int kAllTestsSkipped = 77;

// Runs the tests selected on the command line, as RUN_ALL_TESTS does, and returns its result, or
// kAllTestsSkipped when every test that ran was skipped. ctest runs one suite per process, so a
// suite whose cases all skip themselves (no display here) shows as skipped. Call it after
// ::testing::InitGoogleTest, as the last statement of main.
int RunAllTests();

}  // namespace Platform::Tests
