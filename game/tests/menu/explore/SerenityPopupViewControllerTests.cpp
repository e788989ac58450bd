#include "game/menu/explore/SerenityPopupViewController.h"
#include "game/menu/explore/MusicPlayerPopupViewController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/economy/inventory/PlayerInventory.h"
#include "game/events/ExploreService.h"
#include "game/menu/explore/MusicHolderView.h"
#include "game/menu/explore/SeparatorView.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/profile/GallerySaverAndroid.h"
#include "game/shell/events/MusicPlayerOpenedEvent.h"
#include "game/shell/events/OpenSerenityPopupEvent.h"
#include "game/shell/events/ShowPopoverPopupEvent.h"
#include "game/shell/events/TextToastMessageEvent.h"
#include "game/shell/settings/SettingsService.h"
#include "game/tests/support/PopupFixture.h"
#include "game/tests/support/ToastProbe.h"
#include "game/ui/buttons/AnimatedCircleButtonView.h"
#include "game/ui/popups/PopupFactory.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "sdk/core/localization/Localization.h"

namespace Game::Tests {
namespace {

using Lanmere::Corvane::Tools::Localization;
using Strings = std::vector<std::string>;

// The calm view and the music player in a scene of their own, over the text toasts.
class SerenityTest : public PopupFixture {
protected:
    void InstallProject(Context& context) override {
        PopupFixture::InstallProject(context);
        context.Register<PlayerInventory>().FromNew().NonLazy();
        context.Register<ExploreService>().FromNew().NonLazy();
        context.Register<SettingsService>().FromNew();
        context.RegisterEvent<ShowPopoverPopupEvent>();
        context.RegisterEvent<OpenSerenityPopupEvent>();
        context.RegisterEvent<MusicPlayerOpenedEvent>();
    }

    SerenityTest() {
        CanvasOrderHelper::AddEngineSortingLayers();
        PopupScene([](Context& context) {
            context.RegisterEvent<TextToastMessageEvent>();
            InstallTextToasts(context, false);
            context.RegisterFactory<SerenityPopupView, PopupFactory<SerenityPopupView>>([] { return &SerenityPopupView::Template(); })
                .To<Lanmere::Tandrel::View::IViewSource<SerenityPopupView>>()
                .ToSelf();
            context.Register<SerenityPopupViewController>().FromNew().NonLazy();
            context.RegisterFactory<MusicPlayerPopupView, PopupFactory<MusicPlayerPopupView>>(
                       [] { return &MusicPlayerPopupView::Template(); })
                .To<Lanmere::Tandrel::View::IViewSource<MusicPlayerPopupView>>()
                .ToSelf();
            context.Register<MusicPlayerPopupViewController>().FromNew().NonLazy();
        });
    }

    void Open(int set = 7) {
        Current().SendEvent(OpenSerenityPopupEvent{{}, [this] { ++closes; }, set, false}, nullptr);
        StepFor(0.6);
        ASSERT_NE(View(), nullptr);
    }
    void StepFor(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.02) Step(0.02);
    }

    SerenityPopupViewController& Controller() { return Resolve<SerenityPopupViewController>(); }
    SerenityPopupView* View() { return Controller().view(); }
    SettingsService& Settings() { return Resolve<SettingsService>(); }
    const std::vector<VibrationType>& Haptics() { return Resolve<BasePlatformHapticProvider>().played; }
    const Strings& Analytics() { return Resolve<AnalyticsEventDispatcher>().exploreEvents; }
    float ControlsAlpha() { return View()->controlsCanvasGroup->Alpha(); }

    int closes = 0;
};

TEST_F(SerenityTest, TogglesLastOnlyWhileTheViewIsOpen) {
    Settings().SetMusic(0.8f);
    Settings().SetAmbient(0.6f);
    Open();
    auto& popovers = RecordEvents<ShowPopoverPopupEvent>();
    Controller().MusicButtonClicked();
    Controller().AmbientButtonClicked();
    Step();
    EXPECT_FLOAT_EQ(Settings().GetMusicVolume(), 0);
    EXPECT_FLOAT_EQ(Settings().GetAmbientSoundVolume(), 0);
    EXPECT_EQ(View()->playingText->GetText(), Localization::GetText("MusicPausedText"));
    ASSERT_EQ(popovers.size(), 2u);
    EXPECT_EQ(popovers[0].message, Localization::GetText("SerenityMusicClosedText"));
    EXPECT_FLOAT_EQ(popovers[0].xOffset, 45);
    EXPECT_FLOAT_EQ(popovers[1].yOffset, 60);
    EXPECT_EQ(Analytics(), (Strings{"serenity_music is_on=1 set_id=7 is_from_player=Serenity", "serenity_ambient is_on=1 set_id=7"}));
    // Turned off: Success; turned on again: Warning.
    Controller().MusicButtonClicked();
    EXPECT_EQ(Haptics(), (std::vector<VibrationType>{VibrationType::Success, VibrationType::Success, VibrationType::Warning}));
    EXPECT_GT(Settings().GetMusicVolume(), 0);
    Controller().OnBackButtonClicked();
    StepFor(1);
    EXPECT_EQ(closes, 1);
    EXPECT_FLOAT_EQ(Settings().GetMusicVolume(), 0.8f);
    EXPECT_FLOAT_EQ(Settings().GetAmbientSoundVolume(), 0.6f);
}

TEST_F(SerenityTest, TheDownloadWaitIsShortOnlyAtTheFirstOpeningEver) {
    Open();
    EXPECT_FLOAT_EQ(View()->DownloadWait(), SerenityPopupViewController::SAVE_IMAGE_REQUEST_WAIT_DURATION);
    Controller().DownloadButtonClicked();
    EXPECT_FLOAT_EQ(View()->DownloadWait(), SerenityPopupViewController::SAVE_IMAGE_SAVE_DURATION);
    Controller().OnBackButtonClicked();
    StepFor(1);
    Open();
    EXPECT_FLOAT_EQ(View()->DownloadWait(), View()->downloadImageFadeDurationInitial);
}

TEST_F(SerenityTest, TheSavedPictureLeavesTheControlsOut) {
    Open();
    Controller().DownloadButtonClicked();
    StepFor(0.5);
    const auto& picture = View()->LastCapture();
    ASSERT_NE(picture, nullptr);
    // No control is drawn: every probed pixel is the empty screen's, opaque.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{picture->Width() / 2, picture->Height() - 150},
                                                               {picture->Width() / 2, picture->Height() - 60},
                                                               {40, 60}}) {
        const auto pixel = picture->GetPixel(x, y);
        EXPECT_EQ(pixel.r, 0) << x << "," << y;
        EXPECT_EQ(pixel.a, 255) << x << "," << y;
    }
    EXPECT_FLOAT_EQ(ControlsAlpha(), 1);
    EXPECT_TRUE(std::filesystem::exists(GallerySaverAndroid::SavedFile()));
    EXPECT_EQ(Analytics().back(), "serenity_image_download_attempt is_allowed=1 set_id=7 message=");
    EXPECT_EQ(Resolve<RecordingTextToasts>().shown, Strings{Localization::GetText("SerenityImageDownloadedText")});
}

TEST_F(SerenityTest, ASaveErrorShowsThePlatformsTextOutsideAdminMode) {
    Open();
    Controller().OnScreenShotSaveError("disk full");
    StepFor(0.5);
    EXPECT_EQ(Resolve<RecordingTextToasts>().shown, Strings{Localization::GetText("SerenityImageDownloadErrorText") + " disk full"});
    EXPECT_EQ(Analytics().back(), "serenity_image_download_attempt is_allowed=-1 set_id=7 message=disk full");
}

TEST_F(SerenityTest, TheButtonsSpreadOverTheirHolder) {
    Open();
    const float w = View()->musicButton->selfRectTransform->GetRect().width;
    const float holder = View()->buttonHolderRt->GetRect().width;
    int k = 0;
    for (AnimatedCircleButtonView* button : {View()->musicButton, View()->ambientButton, View()->likeButton, View()->downloadButton}) {
        EXPECT_FLOAT_EQ(button->selfRectTransform->AnchoredPosition().x,
                        w / 2 - holder / 2 + static_cast<float>(k) * (w + (holder - 4 * w) / 3));
        ++k;
    }
}

TEST_F(SerenityTest, TheControlsHideAfterThirtySecondsAndATapBringsThemBack) {
    Open();
    StepFor(29);
    EXPECT_EQ(View()->State(), SerenityUIState::Visible);
    StepFor(1.6);
    EXPECT_EQ(View()->State(), SerenityUIState::NotVisible);
    EXPECT_NEAR(ControlsAlpha(), 0, 1e-3f);
    View()->ClickPanelOnClick();
    StepFor(0.6);
    EXPECT_NEAR(ControlsAlpha(), 1, 1e-3f);
    EXPECT_TRUE(View()->IsAutoHideRunning());
}

TEST_F(SerenityTest, TheMusicPlayerSlidesTheControlsUpAndBack) {
    Open();
    const float holderY = View()->buttonHolderRt->AnchoredPosition().y;
    const float playerY = View()->musicPlayerHolderRt->AnchoredPosition().y;
    auto& opened = RecordEvents<MusicPlayerOpenedEvent>();
    Controller().OnMusicPlayerButtonClicked();
    StepFor(0.6);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NEAR(View()->buttonHolderRt->AnchoredPosition().y, holderY + 444, 1e-3f);
    EXPECT_NEAR(View()->musicPlayerHolderRt->AnchoredPosition().y, playerY + 444, 1e-3f);
    EXPECT_NEAR(ControlsAlpha(), 0, 1e-3f);
    EXPECT_FALSE(View()->IsAutoHideRunning());
    ASSERT_NE(Resolve<MusicPlayerPopupViewController>().view(), nullptr);
    // Closing the player tells the calm view as its closing starts.
    Resolve<MusicPlayerPopupViewController>().view()->topClickArea->Press();
    Step();
    EXPECT_TRUE(View()->IsAutoHideRunning());
    StepFor(0.6);
    EXPECT_NEAR(View()->buttonHolderRt->AnchoredPosition().y, holderY, 1e-3f);
    EXPECT_NEAR(ControlsAlpha(), 1, 1e-3f);
    EXPECT_EQ(Haptics(), (std::vector<VibrationType>{VibrationType::Rigid, VibrationType::Rigid}));
    StepFor(0.5);
    // The song playing when the player opened (the theme's first) counts as the one picked.
    EXPECT_EQ(Analytics().back(), "serenity_music_player_opened set_id=0 selected_musics=0");
}

TEST_F(SerenityTest, ThreeSongsMakeTwoSeparatorsAndTheListFitsThem) {
    Open();
    Controller().OnMusicPlayerButtonClicked();
    Step();
    MusicPlayerPopupView* player = Resolve<MusicPlayerPopupViewController>().view();
    ASSERT_NE(player, nullptr);
    std::vector<MusicHolderViewModel> songs(3);
    for (int i = 0; i < 3; ++i) songs[static_cast<std::size_t>(i)].Index = i;
    MusicPlayerPopupView& fresh = Platform::Engine::GameObject::Instantiate(MusicPlayerPopupView::Template());
    fresh.DisableCurrentlyPlayingMusic(-1);   // no rows: nothing to make idle
    fresh.InstantiateMusicHolderViews(songs);
    ASSERT_EQ(fresh.Rows().size(), 3u);
    ASSERT_EQ(fresh.Separators().size(), 2u);
    float expected = 30;
    for (MusicHolderView* row : fresh.Rows()) expected += row->rectTransform->SizeDelta().y + 8;
    for (SeparatorView* separator : fresh.Separators()) expected += separator->rectTransform->SizeDelta().y + 8;
    EXPECT_FLOAT_EQ(fresh.content->SizeDelta().y, expected);
    EXPECT_FLOAT_EQ(fresh.Rows()[1]->rectTransform->AnchoredPosition().y,
                    -(fresh.Rows()[0]->rectTransform->SizeDelta().y + 8 + fresh.Separators()[0]->rectTransform->SizeDelta().y + 8));
}

TEST_F(SerenityTest, PickingASongWhileMusicIsOffTurnsMusicOnFirst) {
    Settings().SetMusic(0);
    Open();
    Controller().OnMusicPlayerButtonClicked();
    Step();
    auto& player = Resolve<MusicPlayerPopupViewController>();
    player.OnMusicClicked(1);
    EXPECT_GT(Settings().GetMusicVolume(), 0);
    EXPECT_FLOAT_EQ(Settings().GetMusicVolume(), Resolve<SoundManager>().MusicThemeLevel());
    EXPECT_EQ(player.CurrentSongIndex(), 1);
}

TEST_F(SerenityTest, APlayingRowIgnoresTaps) {
    MusicPlayerPopupView& player = Platform::Engine::GameObject::Instantiate(MusicPlayerPopupView::Template());
    std::vector<std::int32_t> picked;
    std::vector<MusicHolderViewModel> songs(2);
    for (int i = 0; i < 2; ++i) {
        songs[static_cast<std::size_t>(i)].Index = i;
        songs[static_cast<std::size_t>(i)].IsPlaying = i == 0;
        songs[static_cast<std::size_t>(i)].OnClickAction = [&picked](std::int32_t index) { picked.push_back(index); };
    }
    player.InstantiateMusicHolderViews(songs);
    player.Rows()[0]->button->Press();
    EXPECT_TRUE(picked.empty());
    player.Rows()[1]->button->Press();
    EXPECT_EQ(picked, std::vector<std::int32_t>{1});
    EXPECT_TRUE(player.Rows()[1]->IsPlaying());
}

}  // namespace
}  // namespace Game::Tests
