/*
 * Checks that a monetization module can register an implementation name for a base and get an
 * instance of it, announced on the engine log. Both types go into the process-wide registry first,
 * since the helper creates objects by their registered names.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/engine/LogEntry.h"
#include "platform/runtime/TypeRegistry.h"
#include "sdk/monetization/ModuleReflectionHelper.h"
#include "sdk/tests/support/CorvaneFixture.h"

namespace Lanmere::Corvane::Monetization {
namespace {

class BaseTestAdService {
public:
    // Makes the base polymorphic, which the dynamic_cast below needs, and lets an instance be
    // deleted through it.
    virtual ~BaseTestAdService() = default;
};
class TestAdServiceAndroid final : public BaseTestAdService {};

class ModuleReflectionHelperTest : public Tests::CorvaneFixture {
protected:
    ModuleReflectionHelperTest() {
        auto& registry = Platform::TypeRegistry::Global();
        registry.Add<BaseTestAdService>("Corvane.Max");
        registry.Add<TestAdServiceAndroid, BaseTestAdService>("Corvane.Max");
    }
    // Clears the Max table, which would otherwise outlast the test.
    ~ModuleReflectionHelperTest() override { MaxReflectionHelper::ResetForTests(); }
};

TEST_F(ModuleReflectionHelperTest, TheModulesImplementationIsCreatedAndAnnouncedOnTheEngineLog) {
    MaxReflectionHelper::Register(Platform::TypeOf<BaseTestAdService>().FullName(),
                                  Platform::TypeOf<TestAdServiceAndroid>().FullName());
    const auto instance = MaxReflectionHelper::GetServiceInstance<BaseTestAdService>();
    EXPECT_NE(dynamic_cast<TestAdServiceAndroid*>(instance.get()), nullptr);
    // Announced as Info here, whereas the core helper announces as Debug.
    EXPECT_EQ(CountEntries(Platform::Engine::LogType::Info, "Instance created: TestAdServiceAndroid"), 1);
    // Each module has its own table.
    EXPECT_THROW(MediationModuleReflectionHelper::GetServiceInstance<BaseTestAdService>(), std::runtime_error);
}

}  // namespace
}  // namespace Lanmere::Corvane::Monetization
