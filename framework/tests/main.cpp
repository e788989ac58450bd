#include <gtest/gtest.h>

#include "framework/TandrelTypes.h"
#include "platform/PlatformTypes.h"
#include "platform/runtime/TypeRegistry.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    auto& registry = Platform::TypeRegistry::Global();
    Platform::RegisterTypes(registry);
    Lanmere::Tandrel::RegisterTypes(registry);
    return RUN_ALL_TESTS();
}
