/*
 * Follows the tracking permission from start-up to the advertising id. NativeConsentManager::Init
 * either finds no prompt to show and goes straight to fetching the id and starting the load timer,
 * or asks the platform, first showing a pre-prompt if one is configured. While the platform's
 * question is open the loader is held, and the answer releases it. The platform, its answer and
 * the pre-prompt templates are static state, so a test sets them up before it calls Init.
 */
#include "sdk/monetization/privacy/NativeConsentManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateCatalog.h"
#include "platform/services/TrackingAuthorization.h"
#include "sdk/core/config/DeveloperData.h"
#include "sdk/core/config/ResourceData.h"
#include "sdk/core/location/ReflectionHelper.h"
#include "sdk/core/startup/Initializer.h"
#include "sdk/monetization/privacy/PreATTPopups.h"
#include "sdk/monetization/privacy/PrivacyManager.h"
#include "sdk/tests/monetization/privacy/PrivacyFixture.h"

namespace Lanmere::Corvane::Privacy {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::TemplateCatalog;
using Platform::Services::TrackingAuthorization;

class NativeConsentManagerTest : public Tests::PrivacyFixture {
protected:
    ~NativeConsentManagerTest() override {
        // The catalog outlives the test, and the factories stay in it until they are unregistered.
        // The names go here for each test, whether it registered them or not.
        for (const char* name : {"Test/PreA", "Test/PreB", "Test/Empty"}) TemplateCatalog::Unregister(name);
    }
    // The platform's own tracking authorization, with a prompt that asks the player.
    static void WithPrompt() {
        // The implementation is chosen by this name: Android gives the real authorization, while
        // Placeholder, used in the first test, gives one without a prompt.
        Core::Internal::ReflectionHelper::ResetForTests("Android");
        NativeConsentManager::ResetForTests();
        // The status starts as NotDetermined, so there is something to ask, and the last argument
        // is the answer the prompt gives when it is answered.
        TrackingAuthorization::Configure(TrackingAuthorization::NotDetermined, true, TrackingAuthorization::Authorized);
    }
    static void PrePromptTemplates(std::vector<std::string> names) {
        // The new data replaces the whole instance, so other developer settings are at their
        // defaults. It has to be in place before Init, which makes the choice of pre-prompt.
        auto developer = std::make_unique<Core::DeveloperData>();
        developer->PreATTPopupActive = true;
        developer->CustomPreATTPopups = std::move(names);
        Core::DeveloperData::SetInstanceForTests(std::move(developer));
    }
    static void RegisterView(const char* name, bool empty) {
        // The factory runs later and holds name as a bare pointer, so callers must pass text that
        // lives as long as the registration. The string literals used here do.
        TemplateCatalog::Register(name, [name, empty]() -> GameObject& {
            GameObject& root = GameObject::CreateTemplate(name);
            if (empty) {
                root.AddComponent<PreATTEmptyPopup>();
            } else {
                root.AddComponent<DefaultATTPopup>();
            }
            return root;
        });
    }
};

TEST_F(NativeConsentManagerTest, WithoutAPromptInitFetchesTheIdAndStartsTheLoadTimerAtOnce) {
    Core::Internal::ReflectionHelper::ResetForTests("Placeholder");  // no platform implementation
    NativeConsentManager::Init();
    EXPECT_EQ(NativeConsentManager::GetAuthorizationStatus(), AuthorizationStatus::Authorized);
    EXPECT_EQ(PrivacyManager::GetIDFA(), "default") << "the placeholder's id";
    EXPECT_TRUE(Logged(R"(Advertising ID fetch: advertisingId: "default" | trackingEnabled: True | errorMsg: "")"));
    // The timer line is already there when Init returns: with no question to wait for, no frame
    // has to pass.
    EXPECT_TRUE(Logged("Load Timer started"));
    EXPECT_FALSE(NativeConsentManager::LoaderHoldRequired());

    // An empty id is logged with its error and stores nothing.
    NativeConsentManager::HandleAdvertisingIdentifierCallback("", false, "limited");
    EXPECT_TRUE(Logged(R"(Advertising ID fetch: advertisingId: "" | trackingEnabled: False | errorMsg: "limited")"));
    EXPECT_EQ(PrivacyManager::GetIDFA(), "default");
}

TEST_F(NativeConsentManagerTest, APendingPromptHoldsTheLoaderUntilAnsweredExceptInTheArcadeStore) {
    WithPrompt();
    // Held, the prompt stays open until AnswerPrompt. Otherwise the configured answer would come
    // at once and the waiting state could not be observed.
    TrackingAuthorization::HoldPrompt(true);
    TrackingAuthorization::Install(DataFolder());
    NativeConsentManager::Init();
    EXPECT_EQ(TrackingAuthorization::PromptCount(), 1) << "no pre-prompt: the platform is asked at once";
    EXPECT_TRUE(NativeConsentManager::LoaderHoldRequired());
    EXPECT_FALSE(Logged("Load Timer started"));
    // The answer takes effect within this call: the hold is gone and the timer has started without
    // a step.
    ASSERT_TRUE(TrackingAuthorization::AnswerPrompt());
    EXPECT_FALSE(NativeConsentManager::LoaderHoldRequired());
    EXPECT_TRUE(Logged("Load Timer started"));
    EXPECT_FALSE(PrivacyManager::GetIDFA().empty());

    // The status is NotDetermined again, as at the start of the test, and this time the build
    // store is Arcade, where the loader is not held.
    WithPrompt();
    auto resources = std::make_unique<Core::ResourceData>();
    resources->BuildStore = Core::Store::Arcade;
    Core::ResourceData::SetInstanceForTests(std::move(resources));
    EXPECT_FALSE(NativeConsentManager::LoaderHoldRequired());
}

TEST_F(NativeConsentManagerTest, ThePrePromptPickedIsNamedInBothEvents) {
    WithPrompt();
    RegisterView("Test/PreA", false);
    RegisterView("Test/PreB", false);
    PrePromptTemplates({"Test/PreA", "Test/PreB"});
    NativeConsentManager::Init();
    const std::string picked = NativeConsentManager::PreATTPrefabId();
    // Either template may be picked, so the test takes whichever it was and requires the same id
    // in both events.
    EXPECT_TRUE(picked == "Test/PreA" || picked == "Test/PreB") << picked;
    ASSERT_EQ(EventsNamed("pre_att_shown").size(), 1u);
    EXPECT_EQ(EventsNamed("pre_att_shown")[0].Parameters, (std::vector<GameData::EventParam>{{"popupId", picked}}));
    EXPECT_EQ(TrackingAuthorization::PromptCount(), 0) << "the platform waits for the pre-prompt";

    auto* view = Platform::Engine::FindObjectOfType<DefaultATTPopup>();
    ASSERT_NE(view, nullptr);
    // Calling the popup's callback stands in for the player's press. The platform is asked inside
    // it, and the prompt, not being held here, is answered at once, so the status event is there
    // on the next line.
    view->GetPopupCallback()();
    EXPECT_EQ(TrackingAuthorization::PromptCount(), 1);
    ASSERT_EQ(EventsNamed("att_status_changed").size(), 1u);
    EXPECT_EQ(EventsNamed("att_status_changed")[0].Parameters,
              (std::vector<GameData::EventParam>{{"status", "Authorized"}, {"popupId", picked}}));
}

TEST_F(NativeConsentManagerTest, TheEmptyPrePromptAsksThePlatformInTheFrameItIsMade) {
    WithPrompt();
    RegisterView("Test/Empty", true);
    PrePromptTemplates({"Test/Empty"});
    NativeConsentManager::Init();
    // No frame is stepped after Init, so the empty popup has to pass the question on while it is
    // being created.
    EXPECT_EQ(TrackingAuthorization::PromptCount(), 1);
    EXPECT_EQ(NativeConsentManager::GetAuthorizationStatus(), AuthorizationStatus::Authorized);
}

TEST_F(NativeConsentManagerTest, TheNativePrePromptsTitleCarriesItsLinkLabel) {
    const auto texts = PreATTNativePopup::BuildTexts("Sovi");
    // The link label appears word for word inside the title. A change to one of the two texts
    // needs the same change in the other.
    EXPECT_EQ(texts.Title, "To play Sovi, please accept our Privacy Policy.");
    EXPECT_EQ(texts.LinkLabel, "Privacy Policy");
    EXPECT_EQ(texts.ButtonLabel, "Continue");
    EXPECT_EQ(texts.Description, "Press Continue to start using the app.");
}

}  // namespace
}  // namespace Lanmere::Corvane::Privacy
