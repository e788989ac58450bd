/*
 * Checks how the static facades choose the object that answers them. With no bridge class
 * registered a placeholder answers; a registered class answers when both its name and its module
 * match; a class with the right name but the wrong interface makes the facade throw. A facade
 * binds either on its first use or through BindFrom with a given registry. That binding is static
 * state that outlives a test, so the fixture clears it before and after each one.
 */
#include "framework/facades/detail/FacadeBinding.h"

#include <gtest/gtest.h>

#include <typeinfo>

#include "framework/facades/Analytics.h"
#include "framework/facades/BottomArea.h"
#include "framework/facades/INativeDataWrapper.h"
#include "framework/facades/Initializer.h"
#include "framework/facades/Log.h"
#include "framework/facades/NativeData.h"
#include "framework/facades/SuperUser.h"

namespace Lanmere::Tandrel::Corvane {
namespace {

using Analytics = ::Lanmere::Tandrel::Runtime::WrappedCorvane::GameData::Analytics;

// A facade that a test here touches has to be in this list, or its binding would leak into the
// next test.
void UnbindAll() {
    Log::Unbind();
    SuperUser::Unbind();
    NativeData::Unbind();
    BottomArea::Unbind();
    Analytics::Unbind();
    Initializer::Unbind();
}

class FacadeBindingTest : public ::testing::Test {
protected:
    // Clearing here as well covers bindings left by other suites that ran earlier in the same
    // process.
    void SetUp() override { UnbindAll(); }
    void TearDown() override { UnbindAll(); }
};

TEST_F(FacadeBindingTest, WithoutTheBridgeThePlaceholdersAnswer) {
    EXPECT_FALSE(SuperUser::IsActive());
    EXPECT_FALSE(Initializer::LoaderHoldRequired());
    EXPECT_EQ(NativeData::VersionCode(), "0.0.1");
    EXPECT_EQ(NativeData::StoreURL(), "");
    EXPECT_EQ(NativeData::SafeArea(), Rect{});
    EXPECT_EQ(NativeData::ScreenSize(), std::make_pair(0, 0));
    EXPECT_EQ(NativeData::FontSize(), 0);
    EXPECT_EQ(BottomArea::RelativeSafeHeight(), 0.0f);
    // These two calls return nothing to compare; the test passes as long as neither throws.
    Log::Error("CTX", "vanishes");
    Analytics::LogException(std::runtime_error("vanishes"));
}

TEST_F(FacadeBindingTest, UsingOneFacadeBindsThatOneAlone) {
    (void)NativeData::IsTablet();
    // The IsTablet() call did the binding. IsBound() only reports: if asking bound a facade, the
    // checks below would fail.
    EXPECT_TRUE(NativeData::IsBound());
    EXPECT_FALSE(Log::IsBound());
    EXPECT_FALSE(SuperUser::IsBound());
    EXPECT_FALSE(BottomArea::IsBound());
    EXPECT_FALSE(Analytics::IsBound());
    EXPECT_FALSE(Initializer::IsBound());
}

// Its version, areas and sizes differ from the placeholder's answers, so a test can tell which of
// the two replied.
class BridgeNativeData final : public INativeDataWrapper {
public:
    // The registry lookup goes by this name, not by the C++ class name.
    static constexpr std::string_view SystemTypeName = "Lanmere.Tandrel.Corvane.NativeDataWrapper";
    std::string VersionCode() override { return "3.14.0"; }
    std::string StoreURL() override { return "store://game"; }
    bool IsTablet() override { return true; }
    bool IsDarkModeOn() override { return false; }
    std::int32_t FontSize() override { return 0; }
    std::int32_t DisplaySize() override { return 0; }
    Rect SafeArea() override { return {0, 40, 1080, 2300}; }
    std::pair<std::int32_t, std::int32_t> ScreenSize() override { return {1080, 2400}; }
    float PrefsFileSize() override { return 0; }
    float AllPrefsFileSize() override { return 0; }
    std::int32_t PrefsCount() override { return 0; }
    float AppSize() override { return 0; }
    float DataSize() override { return 0; }
    float CacheSize() override { return 0; }
    float SubstitutePrefsFileSize() override { return 0; }
    std::int32_t SubstitutePrefsCount() override { return 0; }
};

// Registered under the bridge's super-user wrapper name without implementing its interface.
struct NotASuperUserWrapper {
    static constexpr std::string_view SystemTypeName = "Lanmere.Tandrel.Corvane.SuperUserWrapper";
    virtual ~NotASuperUserWrapper() = default;
};

TEST_F(FacadeBindingTest, ABridgeClassFoundByItsQualifiedNameIsUsed) {
    // The qualified name is the type name followed by module, version, culture and key. Its module
    // part has to equal the one passed to Add below.
    EXPECT_EQ(detail::WrapperQualifiedName("Lanmere.Tandrel.Corvane.LogWrapper"),
              "Lanmere.Tandrel.Corvane.LogWrapper, Tandrel.Corvane, Version=1.0.0.0, Culture=neutral, "
              "PublicKeyToken=null");
    Platform::TypeRegistry registry;
    registry.Add<BridgeNativeData, INativeDataWrapper>("Tandrel.Corvane");
    NativeData::BindFrom(registry);
    EXPECT_EQ(NativeData::VersionCode(), "3.14.0");
    EXPECT_TRUE(NativeData::IsTablet());
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(NativeData::SafeArea(), (Rect{0, 40, 1080, 2300}));
    EXPECT_EQ(NativeData::ScreenSize(), std::make_pair(1080, 2400));
}

TEST_F(FacadeBindingTest, AClassInTheWrongModuleIsNotTheBridge) {
    Platform::TypeRegistry registry;
    // Only the module differs from the previous test, so the placeholder's version coming back
    // shows that the module takes part in the match.
    registry.Add<BridgeNativeData, INativeDataWrapper>("Game");
    NativeData::BindFrom(registry);
    EXPECT_EQ(NativeData::VersionCode(), "0.0.1");
}

TEST_F(FacadeBindingTest, AClassThatIsNotTheWrapperMakesTheFacadeUnusable) {
    Platform::TypeRegistry registry;
    registry.Add<NotASuperUserWrapper>("Tandrel.Corvane");
    EXPECT_THROW(SuperUser::BindFrom(registry), std::bad_cast);
    // The failure sticks: later calls throw too instead of falling back to the placeholder, and
    // the repeated line shows that throwing once does not clear it.
    EXPECT_THROW((void)SuperUser::IsActive(), std::bad_cast);
    EXPECT_THROW((void)SuperUser::IsActive(), std::bad_cast);
    EXPECT_FALSE(Initializer::LoaderHoldRequired()) << "the other facades bind on their own";
}

}  // namespace
}  // namespace Lanmere::Tandrel::Corvane
