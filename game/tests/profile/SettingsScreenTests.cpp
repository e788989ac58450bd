/*
 * Tests the settings screen from the event that opens it to its close. A test writes stored
 * settings first, then Open loads a menu scene, registers the screen and sends the opening event;
 * taps follow, and the results are read from the switches, the settings store, the analytics
 * lines, the haptics and the recorded events. The account entry is checked both through the models
 * that the sheet events carry and with real sheets drawn on screen. The picture tests render at
 * two sizes and compare the pixels of cards and buttons with the expected colours.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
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
#include "game/shell/events/ShowSlidePopupEvent.h"
#include "game/shell/events/SupportOpenedEvent.h"
#include "game/shell/events/TextToastMessageEvent.h"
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
#include "framework/tools/SafeListenerExtensions.h"
#include "game/ui/colors/ColorProvider.h"
#include "game/shell/MonoActionService.h"
#include "game/ui/buttons/RoundedButtonView.h"
#include "game/ui/popups/SlidePopupController.h"
#include "game/ui/sheets/SlidePopupContentData.h"
#include "game/ui/sheets/SlidePopupContentModels.h"
#include "game/ui/sheets/SlidePopupContentViews.h"
#include "game/ui/sheets/SlidePopupView.h"
#include "platform/services/CloudSaveClient.h"
#include "sdk/device/UserIdentification.h"

// The settings screen over a scene of its own: the four switches, the buttons that ask for the
// language popup and the support sheet, the level line and the fades around it.
namespace Game::Tests {
namespace {

// Holds the project and scene set-up that the tests here share. The screen stays closed until Open
// is called, so a test can store settings, ask for sheets or start recording beforehand.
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
        context.RegisterEvent<ShowSlidePopupEvent>();
        context.RegisterEvent<TextToastMessageEvent>();
        // MonoActionService is a component, so it is added to the context's own game object and
        // that instance is registered, instead of letting the context create one.
        auto& hub = context.GetGameObject().AddComponent<MonoActionService>();
        context.Register<MonoActionService>().FromInstance(&hub).NonLazy();
    }

    void Open() {
        App().Scenes().Register("Menu", [] {});
        SceneController::LoadMenu();
        StepFrames(2);
        const bool sheets = withSheets_;
        PopupScene([sheets](Context& context) {
            context.RegisterFactory<SoviSettingsView, SettingsFactory>(&SoviSettingsView::Template())
                .To<Lanmere::Tandrel::View::IViewSource<SoviSettingsView>>();
            // NonLazy builds the controller together with the scene, so it is there to hear the
            // SettingsOpenedEvent sent below.
            context.Register<SoviSettingsViewController>().FromNew().To<BaseSettingsViewController>().ToSelf().NonLazy();
            if (sheets) {
                context.Register<SlidePopupController>()
                    .FromNew()
                    .WithArguments(&SlidePopupView::Template(), &SlidePopupContentData::Default())
                    .NonLazy();
            }
        });
        // Recording starts before the opening event is sent, so the fade that the opening causes
        // is the first entry in the list.
        fades_ = &RecordEvents<FadeUIEvent>();
        Current().SendEvent(SettingsOpenedEvent{{}, GameScreen::Menu}, nullptr);
        StepFrames(120, 0.02);
    }
    BaseSettingsViewController& Controller() { return Resolve<BaseSettingsViewController>(); }
    // Valid only while the screen is open, because view() is null once it has closed.
    SoviSettingsView& Shown() { return *Controller().view(); }
    SettingsService& Settings() { return Resolve<SettingsService>(); }
    // Has to be set before Open, which reads it once. When true, a slide popup controller is
    // registered and the sheets really appear; otherwise their events are only recorded.
    bool withSheets_ = false;
    // A press and a release of the button, as a finger gives them.
    static void Tap(BaseSoviButtonView* button) {
        ASSERT_NE(button, nullptr);
        button->Button()->PointerDownEvent();
        button->Button()->PointerUpEvent();
        button->Button()->Press();
    }
    // Returns the reports since the last call and clears them, so each call covers just the taps
    // in between. The switch test calls it once after Open to drop anything sent earlier.
    std::vector<std::string> Toggles() {
        auto lines = SentAnalyticsLines("toggle_button_use");
        ClearSentAnalytics();
        return lines;
    }

    // Null until Open, then a list that goes on growing: one entry for the opening, and one more
    // for a close without a claim.
    const std::vector<FadeUIEvent>* fades_ = nullptr;
    Platform::Tests::RecordedCalls recorded_;
};

TEST_F(SettingsScreenTest, TheSwitchesShowTheStoredStateAndEachTapFlipsStoreViewAndReport) {
    // Stored before Open, because the switches take their first state from the store: sound and
    // vibration start off, while music and ambient are left on.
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
    // wasOn is the state before the tap. Switching off answers with Warning, switching on with
    // Success. The first three taps happen while haptics are still stored as off, and a haptic is
    // expected for them too.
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
        // rfind with position 0 can match only at the start of the line, so this is a prefix
        // check; the new state may stand anywhere in the line.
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
    // The theme is lowered to 0.3 while the music is off. Switching the music on must then store
    // 0.3 and not the full 1.0, or it would come back louder than the lowered theme.
    Resolve<SoundManager>().FadeOutMainTheme(0.3f, 0);
    Tap(Shown().musicToggle);
    EXPECT_FLOAT_EQ(Settings().GetMusicVolume(), Resolve<SoundManager>().MusicThemeLevel());
    EXPECT_FLOAT_EQ(Settings().GetMusicVolume(), 0.3f);
}

TEST_F(SettingsScreenTest, TheScreenFadesTheSceneOutAndBackAndItsButtonsAskForTheirPopups) {
    const auto& languages = RecordEvents<LanguageSelectionPopupOpenEvent>();
    const auto& supports = RecordEvents<SupportOpenedEvent>();
    Open();
    // Opening sends one fade from 1 to 0 over 0.25, and closing sends one to 1 over 1.0. The
    // counts of 1 here and 2 after the close also rule out extra fades in between.
    ASSERT_EQ(fades_->size(), 1u);
    EXPECT_EQ(fades_->at(0).fade, 0.0f);
    EXPECT_EQ(fades_->at(0).from, 1.0f);
    EXPECT_FLOAT_EQ(fades_->at(0).duration, 0.25f);
    // Over the menu the level line is empty; a player who is not signed in is offered the account.
    EXPECT_EQ(Shown().levelText->GetText(), "");
    EXPECT_TRUE(Shown().accountButton->GetGameObject().ActiveSelf());
    EXPECT_EQ(Shown().accountButton->buttonText->GetText(), "Sign in");
    EXPECT_EQ(Shown().languageButton->buttonText->GetText(), "English");

    Tap(Shown().languageButton);
    ASSERT_EQ(languages.size(), 1u);
    EXPECT_EQ(languages[0].SettingsCanvasGroup, Shown().CanvasGroup());
    ASSERT_TRUE(Shown().supportButton->GetGameObject().ActiveSelf());
    Tap(Shown().supportButton);
    EXPECT_EQ(supports.size(), 1u);
    // Without the redeem codes in the scene the entry stays hidden.
    EXPECT_FALSE(Shown().redeemButton->GetGameObject().ActiveSelf());

    Controller().Close();
    StepFrames(120, 0.02);
    ASSERT_EQ(fades_->size(), 2u);
    EXPECT_EQ(fades_->at(1).fade, 1.0f);
    EXPECT_FLOAT_EQ(fades_->at(1).duration, 1.0f);
    EXPECT_EQ(Controller().view(), nullptr);
}

TEST_F(SettingsScreenTest, AClosingAfterARedeemedCodeSendsNoFadeIn) {
    Open();
    // The flag tells Close that a claim is to follow, so the fade back in is left out and the list
    // keeps the opening's single entry.
    Controller().HasClaimFromRedeem = true;
    Controller().Close();
    StepFrames(120, 0.02);
    EXPECT_EQ(fades_->size(), 1u);
}


// The screen drawn off-screen at the phone's size and in a wide window: each switch's card shows its
// state's fill, dark while on and pale while off, and one press turns it over.
class SettingsPictureTest : public SettingsScreenTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    // The base constructor runs first and sets 390 x 844, so the parameter's size set here is the
    // one in force when Open runs.
    SettingsPictureTest() { Platform::Engine::Screen::SetResolution(GetParam().first, GetParam().second); }

    // The luminance of the frame's pixel inside the card's left edge, halfway up (no text or icon there).
    static double CardLuminance(const Platform::Engine::Texture2D& frame, const ToggleButtonView& toggle) {
        Platform::Engine::Vector2 corners[4];
        toggle.backgroundColorImage->GetRectTransform()->GetWorldCorners(corners);
        // corners[0] is the lower left corner and corners[2] the upper right, so the sample lies
        // 7% of the width in from the left edge, at half height.
        const float x = corners[0].x + 0.07f * (corners[2].x - corners[0].x);
        const float y = (corners[0].y + corners[2].y) / 2;
        // World y grows upwards while the frame's rows count from the top, so y is turned over: in
        // a frame 844 high, y = 100 reads row 743.
        const auto p = frame.GetPixel(static_cast<int>(x), frame.Height() - 1 - static_cast<int>(y));
        // Undoes the sRGB curve of one channel. The weights below then give the relative
        // luminance, from 0 for black to 1 for white; a grey of 128 comes to about 0.22.
        auto linear = [](int c) {
            const double v = c / 255.0;
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(p.r) + 0.7152 * linear(p.g) + 0.0722 * linear(p.b);
    }
};

TEST_P(SettingsPictureTest, EachSwitchShowsItsStateAndAPressTurnsItsCardOver) {
    // Turns one switch off so that both fills appear in the first frame. The array before lists
    // the starting states in the same order as toggles.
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
                // The limits leave a gap, below 0.15 for on and above 0.4 for off, so a card in a
                // mid tone fails whichever state is expected.
                EXPECT_LT(l, 0.15);
            } else {
                EXPECT_GT(l, 0.4);
            }
        }
    }
    // Every switch is turned over, so the second round expects the limits the other way round. The
    // frames in between let the cards finish changing colour before they are drawn.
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

// The account's sheets drawn over the settings at both sizes: the sign-in button in its dark fill,
// the account sheet's sign-out button likewise, the deletion's confirm in its red; each sheet's
// buttons lie inside the screen. SOVI_SCREEN_PICTURES keeps the frames.
TEST_P(SettingsPictureTest, TheAccountSheetsShowTheirButtonsInTheirColoursInsideTheScreen) {
    using Platform::Services::CloudSaveClient;
    // The client is installed and withSheets_ set before Open, so that the account button leads to
    // a sheet that is really built and drawn.
    CloudSaveClient::Install(DataFolder());
    withSheets_ = true;
    Open();
    Platform::Display::OffscreenDisplay display(GetParam().first, GetParam().second);
    const auto size = std::to_string(GetParam().first) + "x" + std::to_string(GetParam().second);
    const ColorProvider& colors = Resolve<ColorProvider>();
    // The frame's colour at the button's centre, and whether its rectangle lies on the screen.
    const auto probe = [&](const Platform::Engine::Texture2D& frame, RoundedButtonView* button, const char* name) {
        SCOPED_TRACE(name);
        Platform::Engine::Vector2 corners[4];
        button->backgroundColorImage->GetRectTransform()->GetWorldCorners(corners);
        // EXPECT is used here because the lambda returns a colour; the ASSERT macros work only in
        // functions that return void.
        EXPECT_GE(corners[0].x, 0);
        EXPECT_GE(corners[0].y, 0);
        EXPECT_LE(corners[2].x, GetParam().first);
        EXPECT_LE(corners[2].y, GetParam().second);
        // A point near the right end and the lower edge, clear of the label and the icon.
        const int x = static_cast<int>(corners[0].x + 0.95f * (corners[2].x - corners[0].x));
        const int y = static_cast<int>(corners[0].y + 0.15f * (corners[2].y - corners[0].y));
        const auto p = frame.GetPixel(x, frame.Height() - 1 - y);
        return Platform::Engine::Color{p.r / 255.0f, p.g / 255.0f, p.b / 255.0f, 1};
    };
    const auto near = [](Platform::Engine::Color a, Platform::Engine::Color b) {
        // 0.06 allows about 15 of 255 steps in each channel. Alpha is left out of the comparison,
        // so the fixed 1 that the probe returns has no effect.
        return std::abs(a.r - b.r) < 0.06f && std::abs(a.g - b.g) < 0.06f && std::abs(a.b - b.b) < 0.06f;
    };
    const auto save = [&](const Platform::Engine::Texture2D& frame, const std::string& name) {
        // Writes a frame only when the variable is set. The size is part of the name, as in
        // cloud-login-390x844.png, so the two parameter runs do not overwrite each other's
        // pictures.
        if (const char* folder = std::getenv("SOVI_SCREEN_PICTURES")) frame.SavePng(std::string(folder) + "/" + name + "-" + size + ".png");
    };
    const Platform::Engine::Color dark = colors.GetColor(ColorType::LightMediumContrastPrimary);

    Tap(Shown().accountButton);
    StepFrames(60, 0.02);
    auto* login = Platform::Engine::FindObjectOfType<CloudLoginSlideContentView>();
    ASSERT_NE(login, nullptr);
    {
        const auto& frame = *display.Render();
        save(frame, "cloud-login");
        EXPECT_TRUE(near(probe(frame, login->signInButton, "sign in"), dark));
    }
    // Closes the login sheet and gives it 30 frames to leave before the account sheet is opened
    // and drawn.
    Resolve<SlidePopupController>().CloseCurrentInstance();
    StepFrames(30, 0.02);

    // The client has to be signed in before Authenticate runs, as this state decides which sheet
    // the account entry opens: login before, account after.
    CloudSaveClient::SetSignedIn(true);
    UserIdentification::Authenticate(nullptr);
    StepFrames(3);
    Controller().OnAccountButtonClicked();
    StepFrames(60, 0.02);
    auto* account = Platform::Engine::FindObjectOfType<CloudAccountSlideContentView>();
    ASSERT_NE(account, nullptr);
    {
        const auto& frame = *display.Render();
        save(frame, "cloud-account");
        EXPECT_TRUE(near(probe(frame, account->signOutButton, "sign out"), dark));
    }
    account->deleteAccountButton->Button()->Press();
    StepFrames(60, 0.02);
    auto* sure = Platform::Engine::FindObjectOfType<AreYouSureSlideContentView>();
    ASSERT_NE(sure, nullptr);
    {
        const auto& frame = *display.Render();
        save(frame, "cloud-delete");
        // On this sheet the delete button takes the red, and the dark fill that marked the main
        // button on the two sheets before goes to cancel.
        EXPECT_TRUE(near(probe(frame, sure->sureButton, "delete"), BaseSettingsViewController::DELETE_COLOR));
        EXPECT_TRUE(near(probe(frame, sure->cancelButton, "cancel"), dark));
    }
    // The client and the sign-in state are reached through static calls and outlive the fixture,
    // so they are put back for the next test.
    CloudSaveClient::Uninstall();
    UserIdentification::ResetForTests();
}

INSTANTIATE_TEST_SUITE_P(PhoneAndWindow, SettingsPictureTest, ::testing::Values(std::make_pair(390, 844), std::make_pair(1280, 800)));

}  // namespace

TEST_F(SettingsScreenTest, TheAccountEntryOpensTheCloudSheetsAndEachChoiceAsksFirst) {
    using Platform::Services::CloudSaveClient;
    CloudSaveClient::Install(DataFolder());
    // withSheets_ stays false here, so no sheet is drawn; the test reads the models that the
    // recorded events carry and invokes their actions itself.
    const auto& sheets = RecordEvents<ShowSlidePopupEvent>();
    const auto& toasts = RecordEvents<TextToastMessageEvent>();
    Open();
    Tap(Shown().accountButton);
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets[0].ContentTypeId, "CloudLogin");
    EXPECT_FLOAT_EQ(sheets[0].PanelHeight, 242.0f);
    EXPECT_TRUE(sheets[0].ShowFadePanel);
    EXPECT_FALSE(sheets[0].IsFollowingLocalKeyboard);
    const auto login = std::dynamic_pointer_cast<CloudLoginSlideContentModel>(sheets[0].SlidePopupModel);
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->Title, "Keep your progress safe");
    EXPECT_EQ(login->SignInButtonModel.Text, "Sign in to save");
    EXPECT_TRUE(login->IsGoogle);

    // Signed in (the account button is hidden then; the entry is asked directly).
    CloudSaveClient::SetSignedIn(true);
    UserIdentification::Authenticate(nullptr);
    StepFrames(3);
    Controller().OnAccountButtonClicked();
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(sheets[1].ContentTypeId, "CloudAccount");
    EXPECT_FLOAT_EQ(sheets[1].PanelHeight, 306.0f);
    const auto account = std::dynamic_pointer_cast<CloudAccountSlideContentModel>(sheets[1].SlidePopupModel);
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(account->Title, "Account");
    EXPECT_EQ(account->DeleteAccountButton.Text, "Delete account");

    const ColorProvider& colors = Resolve<ColorProvider>();
    // One row for each choice on the account sheet. click points into the account model, which the
    // shared pointer above keeps alive through the loop.
    struct Case {
        const BaseButtonModel::Action* click;
        float sheetHeight;
        float contentHeight;
        const char* sure;
        Platform::Engine::Color sureColor;
        Platform::Engine::Color cancelColor;
    };
    // Each sheet is 100 higher than its content: 356 and 256 for signing out, 381 and 281 for
    // deleting. The dark fill belongs to the sure button when signing out, but to the cancel
    // button when deleting.
    for (const Case& c : std::vector<Case>{
             {&account->SignOutButtonModel.OnClick, 356, 256, "Sign out", colors.GetColor(ColorType::LightMediumContrastPrimary),
              colors.GetColor(ColorType::LightPrimaryContainer)},
             {&account->DeleteAccountButton.OnClick, 381, 281, "Delete", BaseSettingsViewController::DELETE_COLOR,
              colors.GetColor(ColorType::LightMediumContrastPrimary)}}) {
        const std::size_t before = sheets.size();
        Lanmere::Tandrel::Tools::SafeInvoke(*c.click);
        // Exactly one more sheet: the choice itself opens the question, and the action waits for
        // the sure button's own OnClick.
        ASSERT_EQ(sheets.size(), before + 1) << c.sure;
        EXPECT_EQ(sheets.back().ContentTypeId, "AreYouSure");
        EXPECT_FLOAT_EQ(sheets.back().PanelHeight, c.sheetHeight);
        const auto sure = std::dynamic_pointer_cast<AreaYouSureSlideContentModel>(sheets.back().SlidePopupModel);
        ASSERT_NE(sure, nullptr);
        EXPECT_FLOAT_EQ(sure->PanelHeight, c.contentHeight);
        EXPECT_EQ(sure->Title, "Are you sure?");
        EXPECT_EQ(sure->SureButtonModel.Text, c.sure);
        EXPECT_EQ(sure->SureButtonModel.ColorData.BackgroundColor, c.sureColor);
        EXPECT_EQ(sure->CancelButtonModel.ColorData.BackgroundColor, c.cancelColor);
        EXPECT_EQ(sure->CancelButtonModel.Text, "Cancel");
        // The height picks out the deletion row. Signing out is not confirmed in this test, so the
        // player is still signed in when the deletion is tried.
        if (c.sheetHeight == 381) {
            // A refused deletion: the error toast, and the player stays with everything kept.
            CloudSaveClient::SetNextFailure(CloudSaveClient::Result::NetworkError);
            Lanmere::Tandrel::Tools::SafeInvoke(sure->SureButtonModel.OnClick);
            StepFrames(3);
            // A count of 1 also shows that none of the earlier steps raised a toast.
            ASSERT_EQ(toasts.size(), 1u);
            EXPECT_EQ(toasts[0].Message, "The account could not be deleted. Please try again later.");
            EXPECT_FALSE(App().HasQuit());
        }
    }
    CloudSaveClient::Uninstall();
    UserIdentification::ResetForTests();
}

}  // namespace Game::Tests
