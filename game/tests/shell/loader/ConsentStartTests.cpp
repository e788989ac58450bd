// The consent questions of a first start as a new player meets them: the program as it starts, the
// player's location found by the look-up, the form or popup tapped through the input and the event
// system, and the next start of the program on the same data folder.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/tests/support/Finger.h"
#include "game/tests/support/PlayFixture.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/services/ConsentFormService.h"
#include "platform/tests/support/OffscreenFrame.h"
#include "sdk/core/ui/UIElements.h"
#include "sdk/device/GeoLocation.h"
#include "sdk/monetization/privacy/GdprManager.h"
#include "sdk/monetization/privacy/PrivacyPopups.h"
#include "sdk/monetization/privacy/PrivacyViews.h"
#include "sdk/monetization/privacy/TCFManager.h"

namespace Game::Tests {
namespace {

using Lanmere::Corvane::Privacy::GdprManager;
using Lanmere::Corvane::Privacy::Internal::PrivacyViews;
using Platform::Engine::GameObject;
using Platform::Services::ConsentFormService;

class ConsentStartTest : public PlayFixture {
protected:
    std::string Scene() { return App().Scenes().ActiveSceneName(); }

    // Frames, with the consent form's answers delivered from its threads, until `done` (at most `limit`).
    bool StepUntil(const std::function<bool()>& done, int limit = 1200) {
        for (int i = 0; i < limit; ++i) {
            ConsentFormService::WaitIdle();
            Step();
            if (done()) return true;
        }
        return false;
    }
    void TapMiddleOf(GameObject* object) {
        ASSERT_NE(object, nullptr);
        const auto area = object->GetRectTransform()->WorldRect();
        Finger finger([this] { Step(); });
        finger.Press({area.x + area.width / 2, area.y + area.height / 2});
        finger.Release();
    }
    void StartIn(const char* country, const char* region) {
        Lanmere::Corvane::Tools::GeoLocation::SetLookupAnswer(Lanmere::Corvane::Tools::LocationData{country, region, true});
        StartGame();
    }
    // The next start of the program: a new process on the same data folder, in the same place.
    void StartAgainIn(const char* country, const char* region) {
        NewProcess();
        StartIn(country, region);
    }
};

TEST_F(ConsentStartTest, InGermanyTheFormWaitsOverTheLoaderUntilAnsweredAndTheNextStartAsksNothing) {
    StartIn("DE", "");
    ASSERT_TRUE(StepUntil([] { return ConsentFormService::ShownForm() != nullptr; }));
    EXPECT_EQ(Scene(), "Loader");
    EXPECT_EQ(ConsentFormService::ShownForm()->Parent(),
              &Lanmere::Corvane::Core::Internal::UIElements::CanvasTransform().GetGameObject());
    EXPECT_FALSE(StepUntil([this] { return Scene() != "Loader"; }, 600)) << "the loader waits for the answer";

    TapMiddleOf(PrivacyViews::Find(*ConsentFormService::ShownForm(), "ConsentButton"));
    ASSERT_TRUE(StepUntil([this] { return Scene() != "Loader"; }));
    EXPECT_EQ(Scene(), "TutorialLevel");
    EXPECT_EQ(Lanmere::Corvane::Privacy::TCFManager::GetShowCount(), 1);

    StartAgainIn("DE", "");
    ASSERT_TRUE(StepUntil([this] { return Scene() != "Loader"; }));
    EXPECT_EQ(ConsentFormService::ShowCount(), 0) << "shown before: no form";
}

TEST_F(ConsentStartTest, InCaliforniaTheOwnPopupShowsItsFirstPageAndItsPlayButtonLetsTheGameGoOn) {
    StartIn("US", "CA");
    ASSERT_TRUE(StepUntil([] { return GdprManager::PrivacyPanel() != nullptr; }));
    Step();  // the popup's first frame
    EXPECT_EQ(Scene(), "Loader");
    GameObject& panel = *GdprManager::PrivacyPanel();
    EXPECT_TRUE(PrivacyViews::Find(panel, "Page0")->ActiveInHierarchy());
    EXPECT_FALSE(PrivacyViews::Find(panel, "Page2")->ActiveInHierarchy());

    // Off-screen, the first page's sheet and its buttons are where the player sees them.
    const auto frame = Platform::Engine::Tests::RenderOffscreen({0, 0, 0, 1});
    for (const char* name : {"PlayButton", "LearnMoreButton", "SettingsButton"}) {
        SCOPED_TRACE(name);
        const auto area = PrivacyViews::Find(panel, name)->GetRectTransform()->WorldRect();
        const auto edge = Platform::Engine::Tests::ScreenPixel(*frame, static_cast<int>(area.x + 6),
                                                               static_cast<int>(area.y + area.height / 2));
        EXPECT_GT(static_cast<int>(edge.r) + edge.g + edge.b, 200) << "the button's colour, not the dark screen";
    }
    const auto sheetArea = PrivacyViews::Find(panel, "Page0")->GetRectTransform()->WorldRect();
    const auto sheet = Platform::Engine::Tests::ScreenPixel(*frame, static_cast<int>(sheetArea.x + 10),
                                                            static_cast<int>(sheetArea.y + sheetArea.height - 10));
    EXPECT_GT(sheet.r, 220);
    EXPECT_GT(sheet.g, 220);

    TapMiddleOf(PrivacyViews::Find(panel, "PlayButton"));
    ASSERT_TRUE(StepUntil([this] { return Scene() != "Loader"; }));
    EXPECT_EQ(GdprManager::GetStatus(), 1);

    StartAgainIn("US", "CA");
    ASSERT_TRUE(StepUntil([this] { return Scene() != "Loader"; }));
    EXPECT_EQ(GdprManager::PrivacyPanel(), nullptr) << "answered before: no popup";
}

}  // namespace
}  // namespace Game::Tests
