#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "framework/ui/Button.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VibrationType.h"
#include "game/profile/BaseSettingsViewController.h"
#include "game/profile/CloudSaveHelper.h"
#include "game/profile/SoviSettingsView.h"
#include "game/profile/language/LanguageService.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/shell/events/LanguageSelectionPopupOpenEvent.h"
#include "game/shell/events/SettingsOpenedEvent.h"
#include "game/shell/events/SupportOpenedEvent.h"
#include "game/shell/scenes/SceneController.h"
#include "game/shell/settings/SettingsService.h"
#include "game/tests/support/PopupFixture.h"
#include "game/tests/support/SentAnalytics.h"
#include "game/ui/buttons/TextButtonView.h"
#include "game/ui/buttons/ToggleButtonView.h"
#include "game/ui/popups/PopupFactories.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tests/support/RecordedCalls.h"

// The settings screen over a scene of its own: the four switches, the buttons that ask for the
// language popup and the support sheet, the level line and the fades around it.
namespace Game::Tests {
namespace {

class SettingsScreenTest : public PopupFixture {
protected:
    SettingsScreenTest() {
        CanvasOrderHelper::AddEngineSortingLayers();
        Platform::Engine::Screen::SetResolution(390, 844);
    }

    void InstallProject(Context& context) override {
        PopupFixture::InstallProject(context);
        context.Register<PlayerInventory>().FromNew().NonLazy();
        context.Register<SettingsService>().FromNew();
        context.Register<LanguageService>().FromNew();
        context.Register<CloudSaveHelper>().FromNew();
        context.RegisterEvent<SettingsOpenedEvent>();
        context.RegisterEvent<FadeUIEvent>();
        context.RegisterEvent<LanguageSelectionPopupOpenEvent>();
        context.RegisterEvent<SupportOpenedEvent>();
    }

    void Open() {
        App().Scenes().Register("Menu", [] {});
        SceneController::LoadMenu();
        StepFrames(2);
        PopupScene([](Context& context) {
            context.RegisterFactory<SoviSettingsView, SettingsFactory>(&SoviSettingsView::Template())
                .To<Lanmere::Tandrel::View::IViewSource<SoviSettingsView>>();
            context.Register<SoviSettingsViewController>().FromNew().To<BaseSettingsViewController>().ToSelf().NonLazy();
        });
        fades_ = &RecordEvents<FadeUIEvent>();
        Current().SendEvent(SettingsOpenedEvent{{}, GameScreen::Menu}, nullptr);
        StepFrames(120, 0.02);
    }
    BaseSettingsViewController& Controller() { return Resolve<BaseSettingsViewController>(); }
    SoviSettingsView& Shown() { return *Controller().view(); }
    SettingsService& Settings() { return Resolve<SettingsService>(); }
    // A press and a release of the button, as a finger gives them.
    static void Tap(BaseSoviButtonView* button) {
        ASSERT_NE(button, nullptr);
        button->Button()->PointerDownEvent();
        button->Button()->PointerUpEvent();
        button->Button()->Press();
    }
    std::vector<std::string> Toggles() {
        auto lines = SentAnalyticsLines("toggle_button_use");
        ClearSentAnalytics();
        return lines;
    }

    const std::vector<FadeUIEvent>* fades_ = nullptr;
    Platform::Tests::RecordedCalls recorded_;
};

TEST_F(SettingsScreenTest, TheSwitchesShowTheStoredStateAndEachTapFlipsStoreViewAndReport) {
    Settings().SetSound(0);
    Settings().SetHaptic(false);
    Open();
    EXPECT_TRUE(Shown().musicToggle->IsToggledOn());
    EXPECT_FALSE(Shown().soundToggle->IsToggledOn());
    EXPECT_TRUE(Shown().ambientToggle->IsToggledOn());
    EXPECT_FALSE(Shown().vibrationToggle->IsToggledOn());
    Toggles();

    struct Case {
        ToggleButtonView* toggle;
        bool wasOn;
        VibrationType haptic;
        const char* report;
    };
    for (const Case& c : {Case{Shown().musicToggle, true, VibrationType::Warning, "toggle_button_use type=Music"},
                          Case{Shown().soundToggle, false, VibrationType::Success, "toggle_button_use type=Sfx"},
                          Case{Shown().ambientToggle, true, VibrationType::Warning, "toggle_button_use type=Ambient"},
                          Case{Shown().vibrationToggle, false, VibrationType::Success, "toggle_button_use type=Vibration"}}) {
        SCOPED_TRACE(c.report);
        played_.haptics.clear();
        Tap(c.toggle);
        EXPECT_EQ(c.toggle->IsToggledOn(), !c.wasOn);
        ASSERT_FALSE(played_.haptics.empty());
        EXPECT_EQ(played_.haptics.front(), c.haptic);
        const auto sent = Toggles();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].rfind(c.report, 0), 0u) << sent[0];
        EXPECT_NE(sent[0].find(c.wasOn ? "state=off" : "state=on"), std::string::npos) << sent[0];
    }
    EXPECT_EQ(Settings().GetMusicVolume(), 0.0f);
    EXPECT_EQ(Settings().GetSoundVolume(), 1.0f);
    EXPECT_EQ(Settings().GetAmbientSoundVolume(), 0.0f);
    EXPECT_TRUE(Settings().GetHapticStatus());
}

TEST_F(SettingsScreenTest, MusicBackOnWhileTheThemeIsLoweredTakesTheLoweredLevel) {
    Settings().SetMusic(0);
    Open();
    Resolve<SoundManager>().FadeOutMainTheme(0.3f, 0);
    Tap(Shown().musicToggle);
    EXPECT_FLOAT_EQ(Settings().GetMusicVolume(), Resolve<SoundManager>().MusicThemeLevel());
    EXPECT_FLOAT_EQ(Settings().GetMusicVolume(), 0.3f);
}

TEST_F(SettingsScreenTest, TheScreenFadesTheSceneOutAndBackAndItsButtonsAskForTheirPopups) {
    const auto& languages = RecordEvents<LanguageSelectionPopupOpenEvent>();
    const auto& supports = RecordEvents<SupportOpenedEvent>();
    Open();
    ASSERT_EQ(fades_->size(), 1u);
    EXPECT_EQ(fades_->at(0).fade, 0.0f);
    EXPECT_EQ(fades_->at(0).from, 1.0f);
    EXPECT_FLOAT_EQ(fades_->at(0).duration, 0.25f);
    // Over the menu the level line is empty; the account entry is not offered without a cloud copy.
    EXPECT_EQ(Shown().levelText->GetText(), "");
    EXPECT_FALSE(Shown().accountButton->GetGameObject().ActiveSelf());
    EXPECT_EQ(Shown().languageButton->buttonText->GetText(), "English");

    Tap(Shown().languageButton);
    ASSERT_EQ(languages.size(), 1u);
    EXPECT_EQ(languages[0].SettingsCanvasGroup, Shown().CanvasGroup());
    // The support button shows once the support sheet is there to open.
    EXPECT_FALSE(Shown().supportButton->GetGameObject().ActiveSelf());
    EXPECT_TRUE(supports.empty());

    Controller().Close();
    StepFrames(120, 0.02);
    ASSERT_EQ(fades_->size(), 2u);
    EXPECT_EQ(fades_->at(1).fade, 1.0f);
    EXPECT_FLOAT_EQ(fades_->at(1).duration, 1.0f);
    EXPECT_EQ(Controller().view(), nullptr);
}

TEST_F(SettingsScreenTest, AClosingAfterARedeemedCodeSendsNoFadeIn) {
    Open();
    Controller().HasClaimFromRedeem = true;
    Controller().Close();
    StepFrames(120, 0.02);
    EXPECT_EQ(fades_->size(), 1u);
}


// The screen drawn off-screen at the phone's size and in a wide window: each switch's card shows its
// state's fill, dark while on and pale while off, and one press turns it over.
class SettingsPictureTest : public SettingsScreenTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    SettingsPictureTest() { Platform::Engine::Screen::SetResolution(GetParam().first, GetParam().second); }

    // The luminance of the frame's pixel inside the card's left edge, halfway up (no text or icon there).
    static double CardLuminance(const Platform::Engine::Texture2D& frame, const ToggleButtonView& toggle) {
        Platform::Engine::Vector2 corners[4];
        toggle.backgroundColorImage->GetRectTransform()->GetWorldCorners(corners);
        const float x = corners[0].x + 0.07f * (corners[2].x - corners[0].x);
        const float y = (corners[0].y + corners[2].y) / 2;
        const auto p = frame.GetPixel(static_cast<int>(x), frame.Height() - 1 - static_cast<int>(y));
        auto linear = [](int c) {
            const double v = c / 255.0;
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(p.r) + 0.7152 * linear(p.g) + 0.0722 * linear(p.b);
    }
};

TEST_P(SettingsPictureTest, EachSwitchShowsItsStateAndAPressTurnsItsCardOver) {
    Settings().SetSound(0);
    Open();
    Platform::Display::OffscreenDisplay display(GetParam().first, GetParam().second);
    ToggleButtonView* toggles[] = {Shown().musicToggle, Shown().soundToggle, Shown().ambientToggle, Shown().vibrationToggle};
    const bool before[] = {true, false, true, true};
    {
        const auto& frame = *display.Render();
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            const double l = CardLuminance(frame, *toggles[i]);
            if (before[i]) {
                EXPECT_LT(l, 0.15);
            } else {
                EXPECT_GT(l, 0.4);
            }
        }
    }
    for (ToggleButtonView* toggle : toggles) Tap(toggle);
    StepFrames(60, 0.02);
    const auto& frame = *display.Render();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const double l = CardLuminance(frame, *toggles[i]);
        if (before[i]) {
            EXPECT_GT(l, 0.4);
        } else {
            EXPECT_LT(l, 0.15);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(PhoneAndWindow, SettingsPictureTest, ::testing::Values(std::make_pair(390, 844), std::make_pair(1280, 800)));

}  // namespace
}  // namespace Game::Tests
