/*
 * Starts GoogleTest, then fills the global type registry before handing over to the test run.
 */
#include <gtest/gtest.h>

#include "platform/PlatformTypes.h"
#include "platform/runtime/TypeRegistry.h"
#include "platform/tests/support/RunTests.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    Platform::RegisterTypes(Platform::TypeRegistry::Global());
    return Platform::Tests::RunAllTests();
}
