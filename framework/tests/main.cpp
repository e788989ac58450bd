/*
 * Starts GoogleTest, fills the global type registry with the platform, framework and example
 * types, and returns the result of the shared test runner.
 */
#include <gtest/gtest.h>

#include "framework/TandrelTypes.h"
#include "framework/context/Installer.h"
#include "framework/tests/support/examples/ExampleInstaller.h"
#include "platform/PlatformTypes.h"
#include "platform/runtime/TypeRegistry.h"
#include "platform/tests/support/RunTests.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Registration comes before the run, so tests find the types in place.
    auto& registry = Platform::TypeRegistry::Global();
    Platform::RegisterTypes(registry);
    Lanmere::Tandrel::RegisterTypes(registry);
    // The example scene's child context names its installer.
    registry.Add<Lanmere::Tandrel::Example::ExampleInstaller, Lanmere::Tandrel::Installer>();
    return Platform::Tests::RunAllTests();
}
