/*
 * Drives the California consent popup from request to stored answer: where it opens, what its
 * buttons store, how the request ends and when the loader has to wait for a location. A typical
 * test places the player, starts AskConsentAsync, steps a frame so that the panel exists, and then
 * presses buttons by name. The request's routine runs for as long as the popup waits and ends in
 * the frame after the answer. The last test covers the plain privacy notice, which follows the
 * same pattern with a seen flag in the preferences instead of a status.
 */
#include "sdk/monetization/privacy/GdprManager.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tests/support/OffscreenFrame.h"
#include "sdk/core/routines/CoroutineManager.h"
#include "sdk/core/ui/UIElements.h"
#include "sdk/device/GeoLocation.h"
#include "sdk/monetization/privacy/PrivacyManager.h"
#include "sdk/monetization/privacy/PrivacyNoticeManager.h"
#include "sdk/monetization/privacy/PrivacyPopups.h"
#include "sdk/monetization/privacy/PrivacyViews.h"
#include "sdk/tests/monetization/privacy/PrivacyFixture.h"

namespace Lanmere::Corvane::Privacy {
namespace {

using Internal::PrivacyViews;
using Platform::Engine::GameObject;
using Platform::Engine::Prefs;

class GdprManagerTest : public Tests::PrivacyFixture {
protected:
    // The base fixture's constructor has already started the Loader scene, so that scene is the
    // current one when Init runs.
    GdprManagerTest() { PrivacyManager::Init(); }  // notes the loader scene

    static void LocatedIn(const char* country, const char* region) {
        // The answer is put in place before Init, so the manager starts with the location already
        // known and no look-up to wait for.
        Tools::GeoLocation::SetAnswer({country, region, true}, true, true);
        GdprManager::Init();
    }
    // Null means either that no panel is open or that the open one is not the default popup.
    static DefaultGdprPopup* Popup() {
        GameObject* panel = GdprManager::PrivacyPanel();
        return panel != nullptr ? panel->GetComponent<DefaultGdprPopup>() : nullptr;
    }
    // A failed ASSERT leaves only this helper, not the test that called it, so the test goes on
    // with its next line.
    static void Press(const char* button) {
        ASSERT_NE(GdprManager::PrivacyPanel(), nullptr);
        auto* found = PrivacyViews::FindButton(*GdprManager::PrivacyPanel(), button);
        ASSERT_NE(found, nullptr) << button;
        found->Press();
    }
};

TEST_F(GdprManagerTest, ThePopupOpensOnItsFirstPageOnlyInCaliforniaWithoutAStoredAnswer) {
    struct Case {
        const char* country;
        const char* region;
        int status;
        bool opens;
    };
    // Stored answers 1 and 2 keep the popup closed. 0 and -1 both open it, so -1, which is what
    // saving with both choices off stores, does not count as settled on the next request.
    for (const Case& c : {Case{"US", "CA", 0, true}, Case{"US", "NY", 0, false}, Case{"US", "CA", 2, false},
                          Case{"US", "CA", 1, false}, Case{"US", "CA", -1, true}}) {
        SCOPED_TRACE(std::string(c.country) + "/" + c.region + " status " + std::to_string(c.status));
        // The cases share static state. Without the reset and the two clears, a panel, an event or
        // a log line of one case would count in the next, and the exact event count below would
        // fail.
        GdprManager::ResetForTests();
        Reports().ClearRecords();
        ClearLog();
        GdprManager::SetStatus(c.status);
        LocatedIn(c.country, c.region);
        auto routine = GdprManager::AskConsentAsync(false);
        Step();
        EXPECT_EQ(routine.IsRunning(), c.opens);
        EXPECT_EQ(GdprManager::PrivacyPanel() != nullptr, c.opens);
        if (c.opens) {
            ASSERT_NE(Popup(), nullptr);
            EXPECT_EQ(Popup()->CurrentPageIndex(), 0);
            ASSERT_EQ(EventsNamed("gdpr_status").size(), 1u);
            // Both opening cases report 0, the one with -1 stored as well.
            EXPECT_EQ(EventsNamed("gdpr_status")[0].Parameters,
                      (std::vector<GameData::EventParam>{{"status", std::int32_t{0}}}));
            // Answering closes the case: the routine must not be left waiting when the next one
            // resets the manager.
            Press("PlayButton");
            Step();
            EXPECT_FALSE(routine.IsRunning());
        } else if (std::string_view(c.region) != "CA") {
            // Only the New York case comes here. The two California cases with a stored answer end
            // without a check of the log.
            EXPECT_TRUE(Logged("GDPR is not applicable"));
        }
    }
}

TEST_F(GdprManagerTest, TheAnswerIsTheTwoChoicesCombined) {
    LocatedIn("US", "CA");
    auto routine = GdprManager::AskConsentAsync(false);
    Step();
    Press("SettingsButton");
    EXPECT_EQ(Popup()->CurrentPageIndex(), 2);
    // Both choices start on. Button 1 switches the first off, giving off and on. Button 0 acts on
    // the pair, and as one choice is still on it turns both off instead of both on.
    Press("ConsentButton1");  // only choice 2 left on
    Press("ConsentButton0");  // not both off: both go off
    EXPECT_FALSE(Popup()->Consent1());
    EXPECT_FALSE(Popup()->Consent2());
    EXPECT_FALSE(PrivacyViews::Find(*GdprManager::PrivacyPanel(), "ConsentTick0")->ActiveSelf());
    Press("SaveButton");
    // The status and the CCPA string are written during the press itself, before the next frame.
    // The routine needs that frame to notice and end.
    EXPECT_EQ(GdprManager::GetStatus(), -1);
    EXPECT_EQ(Prefs().GetString(GdprManager::CCPA_STRING_KEY), "1NYN");
    Step();
    EXPECT_FALSE(routine.IsRunning());

    // From status 0 the popup starts again with both choices on, so one press of button 2 leaves
    // just the first. That stores 1 with 1YNN, against -1 with 1NYN above.
    GdprManager::SetStatus(0);
    GdprManager::AskConsentAsync(false);
    Step();
    Press("SettingsButton");
    Press("ConsentButton2");  // only choice 1 left on
    Press("SaveButton");
    EXPECT_EQ(GdprManager::GetStatus(), 1);
    EXPECT_EQ(Prefs().GetString(GdprManager::CCPA_STRING_KEY), "1YNN");
}

TEST_F(GdprManagerTest, OutsideTheLoaderThePopupOpensOnSettingsAndItsBackButtonEndsTheRequestWithoutAnAnswer) {
    GdprManager::SetStatus(1);
    App().Scenes().LoadScene("Menu");
    Step();
    // Passing true opens the popup in spite of the stored 1 and with no location set by the test.
    auto routine = GdprManager::AskConsentAsync(true);
    Step();
    ASSERT_NE(Popup(), nullptr);
    EXPECT_TRUE(Popup()->PrivacyMode());
    EXPECT_EQ(Popup()->CurrentPageIndex(), 2);
    EXPECT_TRUE(EventsNamed("gdpr_status").empty());
    Press("Page3BackButton");
    Step();
    EXPECT_FALSE(routine.IsRunning()) << "the request no longer waits for an answer that cannot come";
    EXPECT_EQ(GdprManager::PrivacyPanel(), nullptr);
    EXPECT_EQ(GdprManager::GetStatus(), 1) << "the stored answer stays";
    // A second request must get a panel again, which it could not if the abandoned one still
    // counted as running.
    GdprManager::AskConsentAsync(true);
    Step();
    EXPECT_NE(GdprManager::PrivacyPanel(), nullptr) << "the popup can open again";
}

TEST_F(GdprManagerTest, TheLoaderWaitsForALocationThatCouldMakeThePopupApply) {
    EXPECT_FALSE(GdprManager::LoaderHoldRequired()) << "no look-up running";
    Tools::GeoLocation::Reset();
    // The look-up answers after 1 s. The 70 frames below are about 1.17 s at 60 a second, enough
    // for it to arrive.
    Tools::GeoLocation::SetLookupAnswer(Tools::LocationData{"US", "CA", true}, 1.0f);
    GdprManager::Init();
    EXPECT_TRUE(Tools::GeoLocation::IsRequesting());
    EXPECT_TRUE(GdprManager::LoaderHoldRequired()) << "the stored location is not confident";
    StepFrames(70);
    EXPECT_FALSE(GdprManager::LoaderHoldRequired());
    EXPECT_EQ(GdprManager::LocationData(), (Tools::LocationData{"US", "CA", true}));
    EXPECT_TRUE(GdprManager::ConsentShouldBeRequested());
}

TEST_F(GdprManagerTest, ThePopupIsDrawnOnTheOverlayCanvas) {
    LocatedIn("US", "CA");
    // The returned routine is dropped here and the request runs on all the same, as the panel
    // found after the step shows.
    GdprManager::AskConsentAsync(false);
    Step();
    ASSERT_NE(GdprManager::PrivacyPanel(), nullptr);
    EXPECT_EQ(GdprManager::PrivacyPanel()->Parent(), &Core::Internal::UIElements::CanvasTransform().GetGameObject());
    // The frame is cleared to white, so the dimming around the sheet shows up as a darker pixel.
    auto frame = Platform::Engine::Tests::RenderOffscreen({1, 1, 1, 1});
    // A point by fractions of the screen, from its lower-left corner.
    const auto at = [&frame](float x, float y) {
        return Platform::Engine::Tests::ScreenPixel(*frame, static_cast<int>(x * static_cast<float>(frame->Width())),
                                                    static_cast<int>(y * static_cast<float>(frame->Height())));
    };
    const auto sheet = at(0.1f, 0.75f);  // the first page's sheet, near its top left
    EXPECT_GT(sheet.r, 200);
    EXPECT_GT(sheet.b, 200);
    // The play button (its left end, clear of the label): 30 % to 44 % up the sheet.
    const auto play = at(0.2f, 0.2f + 0.6f * 0.37f);
    EXPECT_GT(play.g, play.r + 40) << "the play button's green";
    const auto dim = at(0.02f, 0.02f);  // the dimmed screen around the sheet, over white
    EXPECT_LT(dim.r, 140);
    // The page on show has index 0, so the object named Page1 has to be inactive.
    EXPECT_FALSE(PrivacyViews::Find(*GdprManager::PrivacyPanel(), "Page1")->ActiveSelf());
}

class PrivacyNoticeManagerTest : public Tests::PrivacyFixture {};

TEST_F(PrivacyNoticeManagerTest, TheNoticeIsShownOnceUnlessForced) {
    auto routine = PrivacyNoticeManager::AskConsentAsync(false);
    Step();
    ASSERT_NE(PrivacyNoticeManager::InfoPopup(), nullptr);
    PrivacyViews::FindButton(*PrivacyNoticeManager::InfoPopup(), "ContinueButton")->Press();
    Step();
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_EQ(Prefs().GetInt(PrivacyNoticeManager::INFO_POPUP_SEEN_KEY), 1);
    auto unforced = PrivacyNoticeManager::AskConsentAsync(false);
    // No frame is stepped in between, so the routine has to be finished by the time the call
    // returns.
    EXPECT_FALSE(unforced.IsRunning()) << "seen: ends at once";
    // Forcing ignores the seen flag stored a moment ago, and the routine waits for the popup
    // again.
    auto forced = PrivacyNoticeManager::AskConsentAsync(true);
    EXPECT_TRUE(forced.IsRunning());
}

}  // namespace
}  // namespace Lanmere::Corvane::Privacy
