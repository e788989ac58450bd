#include "sdk/device/NativeBridgeAndroid.h"

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <string>

#include "sdk/device/BaseNativePopup.h"

namespace Lanmere::Corvane::Tools {
namespace {

using Platform::Services::AndroidJava;

class NativeBridgeAndroidTest : public ::testing::Test {
protected:
    // Registrations are static and would otherwise still be there for the next test.
    ~NativeBridgeAndroidTest() override { AndroidJava::ResetForTests(); }
};

TEST_F(NativeBridgeAndroidTest, AnswersTheStaticMethodsResultByTypeAndPassesFailuresOn) {
    // Five billion does not fit into 32 bits, so a result cut down on its way through the bridge
    // would show.
    AndroidJava::RegisterStatic("com.lanmere.corvane.Storage", "FreeBytes",
                                [](const AndroidJava::Arguments&) { return std::any(std::int64_t{5'000'000'000}); });
    AndroidJava::RegisterStatic("com.lanmere.corvane.Storage", "Label", [](const AndroidJava::Arguments& args) {
        // any_cast accepts only the exact type stored, which is why the caller passes
        // std::int32_t{2} and not some other integer type.
        return std::any("disk " + std::to_string(std::any_cast<std::int32_t>(args.at(0))));
    });
    EXPECT_EQ(NativeBridgeAndroid::CallStaticMethod<std::int64_t>("com.lanmere.corvane.Storage", "FreeBytes"),
              5'000'000'000);
    EXPECT_EQ(NativeBridgeAndroid::CallStaticMethod<std::string>("com.lanmere.corvane.Storage", "Label", std::int32_t{2}),
              "disk 2");
    EXPECT_THROW(NativeBridgeAndroid::CallStaticMethod<std::int32_t>("com.lanmere.corvane.Missing", "Count"),
                 Platform::Services::AndroidJavaException);
}

TEST(ActionPack, EachOutcomeCallsItsOwnCallback) {
    using Internal::BaseNativePopup;
    using Internal::MessageState;
    std::string called;
    auto note = [&called](std::string which) {
        return Listener<void(int)>::FromCallable([&called, which](int value) { called += which + std::to_string(value); });
    };
    // The order is accepted, remind, declined: Declined with 1 below adds "third1".
    const BaseNativePopup::ActionPack<int> pack(note("first"), note("second"), note("third"));
    pack.Invoke(MessageState::Declined, 1);
    pack.Invoke(MessageState::Remind, 2);
    pack.Invoke(MessageState::Accepted, 3);
    // Not one of the three outcomes used above. It must reach no callback, so no 4 appears in the
    // text.
    pack.Invoke(static_cast<MessageState>(7), 4);
    EXPECT_EQ(called, "third1second2first3");
    const BaseNativePopup::ActionPack<int> empty({}, {}, {});
    empty.Invoke(MessageState::Accepted, 5);  // no callback: nothing happens
}

}  // namespace
}  // namespace Lanmere::Corvane::Tools
