#include <gtest/gtest.h>

#include <string>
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
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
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

}  // namespace
}  // namespace Game::Tests
