// The consent questions of a first start as a new player meets them: the program as it starts, the
// player's location found by the look-up, the form or popup tapped through the input and the event
// system, and the next start of the program on the same data folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "game/profile/LanguageSelectionView.h"
#include "game/tests/support/Finger.h"
#include "game/tests/support/PlayFixture.h"
#include "game/ui/buttons/TextButtonView.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/Text.h"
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
    // Germany suggests German and English: the first start's language choice comes next.
    LanguageSelectionView* choice = nullptr;
    ASSERT_TRUE(StepUntil([&choice] {
        choice = Platform::Engine::FindObjectOfType<LanguageSelectionView>();
        return choice != nullptr && choice->GetGameObject().ActiveInHierarchy();
    }));
    TapMiddleOf(&choice->continueButton->GetGameObject());
    ASSERT_TRUE(StepUntil([this] { return Scene() != "Loader"; }));
    EXPECT_EQ(Scene(), "TutorialLevel");
    EXPECT_EQ(Lanmere::Corvane::Privacy::TCFManager::GetShowCount(), 1);

    StartAgainIn("DE", "");
    ASSERT_TRUE(StepUntil([this] { return Scene() != "Loader"; }));
    EXPECT_EQ(ConsentFormService::ShowCount(), 0) << "shown before: no form";
}

// On a phone's narrow screen the form's texts keep every letter inside their rectangles, and the
// form is drawn at the screen's resolution however low the game's render scale.
TEST_F(ConsentStartTest, OnAPhoneTheGermanFormShowsItsWholeTextsSharp) {
    Platform::Engine::Screen::SetResolution(390, 844);
    StartIn("DE", "");
    ASSERT_TRUE(StepUntil([] { return ConsentFormService::ShownForm() != nullptr; }));
    Step();
    GameObject& form = *ConsentFormService::ShownForm();
    for (const char* name : {"Title", "Body", "ConsentButton", "DoNotConsentButton"}) {
        SCOPED_TRACE(name);
        GameObject* part = PrivacyViews::Find(form, name);
        ASSERT_NE(part, nullptr);
        const auto* label = part->GetComponentInChildren<Platform::Engine::Text>();
        ASSERT_NE(label, nullptr);
        const auto& layout = label->Layout();
        const auto letters = std::count_if(label->GetText().begin(), label->GetText().end(), [](char c) { return c != ' '; });
        EXPECT_EQ(static_cast<long>(layout.glyphs.size()), letters) << "no line cut";
        const auto area = label->GetRectTransform()->GetRect();
        for (const auto& glyph : layout.glyphs) {
            EXPECT_GE(glyph.box.x, -0.5f);
            EXPECT_LE(glyph.box.x + glyph.box.width, area.width + 0.5f);
        }
    }
    auto& scale = App().Settings().RenderScale;
    const float kept = scale;
    scale = 1.0f;
    const auto sharp = Platform::Engine::Tests::RenderOffscreen();
    scale = 0.7f;
    const auto scaled = Platform::Engine::Tests::RenderOffscreen();
    scale = kept;
    const auto panel = PrivacyViews::Find(form, "Panel")->GetRectTransform()->WorldRect();
    int differing = 0;
    for (int y = static_cast<int>(panel.y) + 1; y < static_cast<int>(panel.y + panel.height) - 1; y += 3) {
        for (int x = static_cast<int>(panel.x) + 1; x < static_cast<int>(panel.x + panel.width) - 1; x += 3) {
            const auto a = Platform::Engine::Tests::ScreenPixel(*sharp, x, y);
            const auto b = Platform::Engine::Tests::ScreenPixel(*scaled, x, y);
            differing += a.r != b.r || a.g != b.g || a.b != b.b;
        }
    }
    EXPECT_EQ(differing, 0) << "the form is not drawn at the render scale";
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
