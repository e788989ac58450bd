#include <gtest/gtest.h>

#include "bridge/BridgeTypes.h"
#include "framework/TandrelTypes.h"
#include "platform/PlatformTypes.h"
#include "platform/runtime/CallRecording.h"
#include "platform/runtime/TypeRegistry.h"
#include "platform/tests/support/RunTests.h"
#include "sdk/CorvaneTypes.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    auto& registry = Platform::TypeRegistry::Global();
    Platform::RegisterTypes(registry);
    Lanmere::Tandrel::RegisterTypes(registry);
    Lanmere::Corvane::RegisterTypes(registry);
    Lanmere::Tandrel::Corvane::RegisterTypes(registry);
    // The SDK's placeholders keep what they were asked only while recording: every test here reads them.
    Platform::CallRecording::Begin();
    return Platform::Tests::RunAllTests();
}
