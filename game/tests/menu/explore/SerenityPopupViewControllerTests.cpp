/*
 * Drives the calm view and the music player through a real popup scene and checks what a player
 * would see, hear and leave behind in the logs. The fixture installs the services and both popup
 * controllers; a test then sends the opening event, calls the controllers or presses buttons, and
 * steps simulated time so that animations and timers run. Results are read from the live views,
 * the settings, the recorded events, haptics and analytics, or from frames rendered off-screen.
 * Settings or a backdrop that a test needs at opening are put in place before the view is opened.
 * Pixel checks often compare two renders that differ by one hidden object.
 */
#include "game/menu/explore/MusicPlayerPopupView.h"
#include "game/menu/explore/SerenityPopupView.h"
#include "game/menu/explore/SerenityPopupViewController.h"
#include "game/menu/explore/MusicPlayerPopupViewController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/MusicThemeItem.h"
#include "game/seasonal/ExploreService.h"
#include "game/menu/explore/MusicHolderView.h"
#include "game/menu/explore/SeparatorView.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/SoundManager.h"
#include "game/profile/GallerySaverAndroid.h"
#include "game/shell/events/MusicPlayerOpenedEvent.h"
#include "game/shell/events/OpenSerenityPopupEvent.h"
#include "game/shell/events/ShowPopoverPopupEvent.h"
#include "game/shell/events/TextToastMessageEvent.h"
#include "game/shell/settings/SettingsService.h"
#include "game/shell/sorting/CanvasOrderHelper.h"
#include "game/tests/support/PopupFixture.h"
#include "game/tests/support/ToastProbe.h"
#include "game/ui/buttons/AnimatedCircleButtonView.h"
#include "game/ui/buttons/IconButtonView.h"
#include "game/ui/popups/PopupFactory.h"
#include "game/animations/AudioVisualizer.h"
#include "game/menu/explore/MusicHolderView.h"
#include "platform/engine/AudioClip.h"
#include "platform/engine/AudioEngine.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/SdlMixerAudioBackend.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tests/support/OffscreenFrame.h"
#include "sdk/core/localization/Localization.h"

namespace Game::Tests {
namespace {

using Lanmere::Corvane::Tools::Localization;
using Strings = std::vector<std::string>;

// The calm view and the music player in a scene of their own, over the text toasts.
class SerenityTest : public PopupFixture {
protected:
    // The base installs its own bindings first and these are added to the same context. The events
    // are registered here, at project level, while the popup factories and controllers belong to
    // the scene built in the constructor.
    void InstallProject(Context& context) override {
        PopupFixture::InstallProject(context);
        context.Register<PlayerInventory>().FromNew().NonLazy();
        context.Register<ExploreService>().FromNew().NonLazy();
        context.Register<SettingsService>().FromNew();
        context.RegisterEvent<ShowPopoverPopupEvent>();
        context.RegisterEvent<OpenSerenityPopupEvent>();
        context.RegisterEvent<MusicPlayerOpenedEvent>();
    }

    // The sorting layers are added before the scene is built, so they exist by the time the popups
    // and their canvases are made. Each popup gets a factory that hands out its template, followed
    // by the controller that opens it.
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

    // Opens the view through the event, as the game would, and steps 0.6 seconds of simulated time
    // before looking for it. The default set 7 is the number that later shows up as set_id=7 in
    // the analytics lines. The callback counts closings in the fixture. A failed ASSERT_NE leaves
    // only this helper, since a gtest assertion returns from the function it stands in.
    void Open(int set = 7) {
        Current().SendEvent(OpenSerenityPopupEvent{{}, [this] { ++closes; }, set, false}, nullptr);
        StepFor(0.6);
        ASSERT_NE(View(), nullptr);
    }
    // Advances in fixed ticks of 0.02, so 0.6 seconds is 30 steps and 0.5 is 25. The 1e-9 margin
    // is there because 0.02 has no exact binary form: a sum that ends a hair below the target
    // would otherwise run one extra tick.
    void StepFor(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.02) Step(0.02);
    }

    SerenityPopupViewController& Controller() { return Resolve<SerenityPopupViewController>(); }
    // Asked of the controller at each call rather than kept, so a test that closes and reopens
    // gets the current view. A test that has not called Open has no such check that the pointer is
    // set.
    SerenityPopupView* View() { return Controller().view(); }
    SettingsService& Settings() { return Resolve<SettingsService>(); }
    const std::vector<VibrationType>& Haptics() { return played_.haptics; }
    const Strings& Analytics() { return analytics_.exploreEvents; }
    float ControlsAlpha() { return View()->controlsCanvasGroup->Alpha(); }

    // Raised by the callback that Open passes in the event; it captures the fixture itself, not a
    // copy of the counter.
    int closes = 0;
};

TEST_F(SerenityTest, TogglesLastOnlyWhileTheViewIsOpen) {
    // These go in before opening because they are the levels that must come back after closing.
    // They differ from each other, so a mix-up of the two channels would show.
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
    // Both clicks switched a sound off, yet the expected lines carry is_on=1. Anyone reading these
    // logs must not take the flag for the state after the click.
    EXPECT_EQ(Analytics(), (Strings{"serenity_music is_on=1 set_id=7 is_from_player=Serenity", "serenity_ambient is_on=1 set_id=7"}));
    // Turned off: Success; turned on again: Warning.
    Controller().MusicButtonClicked();
    EXPECT_EQ(Haptics(), (std::vector<VibrationType>{VibrationType::Success, VibrationType::Success, VibrationType::Warning}));
    // Only a level above zero is required here, not the earlier 0.8. The ambient sound is still at
    // 0, so the checks after closing cover both a channel that was turned on again and one that
    // was left off.
    EXPECT_GT(Settings().GetMusicVolume(), 0);
    Controller().OnBackButtonClicked();
    StepFor(1);
    EXPECT_EQ(closes, 1);
    EXPECT_FLOAT_EQ(Settings().GetMusicVolume(), 0.8f);
    EXPECT_FLOAT_EQ(Settings().GetAmbientSoundVolume(), 0.6f);
}

TEST_F(SerenityTest, TheDownloadWaitIsShortOnlyAtTheFirstOpeningEver) {
    Open();
    // Three different sources for the wait are told apart: one controller constant before the
    // download click, another right after it, and the view's own initial duration at the second
    // opening. No time is stepped between the click and its check, so the change must happen
    // inside the click.
    EXPECT_FLOAT_EQ(View()->DownloadWait(), SerenityPopupViewController::SAVE_IMAGE_REQUEST_WAIT_DURATION);
    Controller().DownloadButtonClicked();
    EXPECT_FLOAT_EQ(View()->DownloadWait(), SerenityPopupViewController::SAVE_IMAGE_SAVE_DURATION);
    Controller().OnBackButtonClicked();
    // The first view has to finish closing before the second opening, otherwise Open could find
    // the old one.
    StepFor(1);
    Open();
    EXPECT_FLOAT_EQ(View()->DownloadWait(), View()->downloadImageFadeDurationInitial);
}

TEST_F(SerenityTest, TheSavedPictureLeavesTheControlsOut) {
    Open();
    Controller().DownloadButtonClicked();
    // Gives the capture and the saving that follows it time to run; the picture, the toast, the
    // file and the analytics line are all read after this.
    StepFor(0.5);
    const auto& picture = View()->LastCapture();
    ASSERT_NE(picture, nullptr);
    // No control is drawn: every probed pixel is the empty screen's, opaque.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{picture->Width() / 2, picture->Height() - 150},
                                                               {picture->Width() / 2, picture->Height() - 60},
                                                               {40, 60}}) {
        const auto pixel = picture->GetPixel(x, y);
        // The scene has no backdrop, so an empty screen is black. Red alone would also be 0 in a
        // fully transparent pixel, which is why the alpha is checked as well.
        EXPECT_EQ(pixel.r, 0) << x << "," << y;
        EXPECT_EQ(pixel.a, 255) << x << "," << y;
    }
    // The controls are missing from the picture but must be fully visible on the screen again half
    // a second later.
    EXPECT_FLOAT_EQ(ControlsAlpha(), 1);
    EXPECT_TRUE(std::filesystem::exists(GallerySaverAndroid::SavedFile()));
    EXPECT_EQ(Analytics().back(), "serenity_image_download_attempt is_allowed=1 set_id=7 message=");
    EXPECT_EQ(Resolve<RecordingTextToasts>().shown, Strings{Localization::GetText("SerenityImageDownloadedText")});
}

TEST_F(SerenityTest, ASaveErrorShowsThePlatformsTextOutsideAdminMode) {
    Open();
    // The error handler is called directly, so no real saving has to fail. The platform's text
    // must reach both the toast, after the localized sentence and a space, and the message field
    // of the analytics line, where is_allowed is -1 instead of the 1 of a good save.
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
        // Positions are measured from the holder's middle. The space left over by four buttons is
        // split into three gaps, so the outer buttons touch the holder's edges. With w = 100 and a
        // holder of 700, each gap is 100 and the centres lie at -300, -100, 100 and 300. The music
        // button's width stands for all four, so the formula holds only while they are equally
        // wide.
        EXPECT_FLOAT_EQ(button->selfRectTransform->AnchoredPosition().x,
                        w / 2 - holder / 2 + static_cast<float>(k) * (w + (holder - 4 * w) / 3));
        ++k;
    }
}

TEST_F(SerenityTest, TheControlsHideAfterThirtySecondsAndATapBringsThemBack) {
    Open();
    // Open has already used 0.6 seconds, so this check falls at 29.6, just short of the thirty.
    // The next 1.6 seconds lead to 31.2, which leaves room for the fade to end as well.
    StepFor(29);
    EXPECT_EQ(View()->State(), SerenityUIState::Visible);
    StepFor(1.6);
    EXPECT_EQ(View()->State(), SerenityUIState::NotVisible);
    EXPECT_NEAR(ControlsAlpha(), 0, 1e-3f);
    View()->ClickPanelOnClick();
    StepFor(0.6);
    EXPECT_NEAR(ControlsAlpha(), 1, 1e-3f);
    // The tap must also start the countdown anew, or the controls would stay up for good after
    // their first return.
    EXPECT_TRUE(View()->IsAutoHideRunning());
}

TEST_F(SerenityTest, TheMusicPlayerSlidesTheControlsUpAndBack) {
    Open();
    // Both resting heights are read before the player opens. The later checks are relative to
    // them, 444 units up and then back, so they do not depend on where the layout puts the strips.
    const float holderY = View()->buttonHolderRt->AnchoredPosition().y;
    const float playerY = View()->musicPlayerHolderRt->AnchoredPosition().y;
    auto& opened = RecordEvents<MusicPlayerOpenedEvent>();
    Controller().OnMusicPlayerButtonClicked();
    StepFor(0.6);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NEAR(View()->buttonHolderRt->AnchoredPosition().y, holderY + 444, 1e-3f);
    EXPECT_NEAR(View()->musicPlayerHolderRt->AnchoredPosition().y, playerY + 444, 1e-3f);
    EXPECT_NEAR(ControlsAlpha(), 0, 1e-3f);
    // The countdown has to stand still while the player covers the controls, which are already
    // faded out by the player's opening.
    EXPECT_FALSE(View()->IsAutoHideRunning());
    ASSERT_NE(Resolve<MusicPlayerPopupViewController>().view(), nullptr);
    // Closing the player tells the calm view as its closing starts.
    Resolve<MusicPlayerPopupViewController>().view()->topClickArea->Press();
    Step();
    // One tick after the press is enough: the countdown resumes when the closing starts, while the
    // controls are still on their way back. The position and alpha are checked only after the
    // slide has had its 0.6 seconds.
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
    // The rows are built in a separate instance of the template, so the songs come from this test
    // alone and not from the playlist that the controller gave the opened player.
    MusicPlayerPopupView& fresh = Platform::Engine::GameObject::Instantiate(MusicPlayerPopupView::Template());
    fresh.DisableCurrentlyPlayingMusic(-1);   // no rows: nothing to make idle
    fresh.InstantiateMusicHolderViews(songs);
    ASSERT_EQ(fresh.Rows().size(), 3u);
    ASSERT_EQ(fresh.Separators().size(), 2u);
    // The list's height is 30 plus, for each row and separator, its own height and 8 of spacing,
    // the last one included. With rows of 100 and separators of 2 that makes 30 + 3 * 108 + 2 * 10
    // = 374.
    float expected = 30;
    for (MusicHolderView* row : fresh.Rows()) expected += row->rectTransform->SizeDelta().y + 8;
    for (SeparatorView* separator : fresh.Separators()) expected += separator->rectTransform->SizeDelta().y + 8;
    EXPECT_FLOAT_EQ(fresh.content->SizeDelta().y, expected);
    // Shows the order in the list: row, separator, row. The second row starts below the first row
    // and one separator, each with its spacing; with the same sizes that is -(108 + 10) = -118.
    EXPECT_FLOAT_EQ(fresh.Rows()[1]->rectTransform->AnchoredPosition().y,
                    -(fresh.Rows()[0]->rectTransform->SizeDelta().y + 8 + fresh.Separators()[0]->rectTransform->SizeDelta().y + 8));
}

// The player's title stands clear of its icon: the strip of 12 units right of the icon shows the
// same pixels with the title hidden.
TEST_F(SerenityTest, TheMusicPlayersTitleStandsClearOfItsIcon) {
    Open();
    Controller().OnMusicPlayerButtonClicked();
    StepFor(1);
    MusicPlayerPopupView* player = Resolve<MusicPlayerPopupViewController>().view();
    ASSERT_NE(player, nullptr);
    // An empty title would draw nothing, and the strip beside the icon would then match for the
    // wrong reason.
    ASSERT_FALSE(player->headerText->GetText().empty());
    const Platform::Engine::Rect icon = player->headerIconImage->GetRectTransform()->WorldRect();
    // Converts layout units to screen pixels, so the strip keeps its meaning at other resolutions.
    // An icon 36 pixels wide gives 1.5 pixels a unit and a strip of 18 pixels.
    const float unit = icon.width / 24;   // the icon is 24 units wide
    const auto with = Platform::Engine::Tests::RenderOffscreen();
    // No time is stepped between the two renders, so the title is the only thing changed and a
    // difference in a pixel can be put down to it.
    player->headerText->GetGameObject().SetActive(false);
    const auto without = Platform::Engine::Tests::RenderOffscreen();
    int differing = 0;
    for (int x = static_cast<int>(icon.x + icon.width) + 1; x < static_cast<int>(icon.x + icon.width + 12 * unit); ++x) {
        for (int y = static_cast<int>(icon.y); y < static_cast<int>(icon.y + icon.height); ++y) {
            const auto a = Platform::Engine::Tests::ScreenPixel(*with, x, y);
            const auto b = Platform::Engine::Tests::ScreenPixel(*without, x, y);
            // The three channel differences are added up and a sum of up to 12 is let through as
            // noise. The search for the title itself asks for more than 60, so that a faint trace
            // does not count as drawn text.
            if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 12) ++differing;
        }
    }
    EXPECT_EQ(differing, 0) << "title pixels beside the icon";
    // The title is drawn further right, on the panel.
    const Platform::Engine::Rect title = player->headerText->GetRectTransform()->WorldRect();
    bool drawn = false;
    // The left half of the title's rectangle is enough to search, and both loops stop at the first
    // clear difference.
    for (int x = static_cast<int>(title.x); x < static_cast<int>(title.x + title.width / 2) && !drawn; ++x) {
        for (int y = static_cast<int>(title.y); y < static_cast<int>(title.y + title.height) && !drawn; ++y) {
            const auto a = Platform::Engine::Tests::ScreenPixel(*with, x, y);
            const auto b = Platform::Engine::Tests::ScreenPixel(*without, x, y);
            drawn = std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60;
        }
    }
    EXPECT_TRUE(drawn) << "the title";
}

TEST_F(SerenityTest, PickingASongWhileMusicIsOffTurnsMusicOnFirst) {
    Settings().SetMusic(0);
    Open();
    Controller().OnMusicPlayerButtonClicked();
    Step();
    auto& player = Resolve<MusicPlayerPopupViewController>();
    // Calls the player's handler directly. The pick must do two things at once: raise the volume
    // from 0 to the theme's level and still make song 1 the current one.
    player.OnMusicClicked(1);
    EXPECT_GT(Settings().GetMusicVolume(), 0);
    EXPECT_FLOAT_EQ(Settings().GetMusicVolume(), Resolve<SoundManager>().MusicThemeLevel());
    EXPECT_EQ(player.CurrentSongIndex(), 1);
}

TEST_F(SerenityTest, APlayingRowIgnoresTaps) {
    // No controller or opened view is involved here; the rows get their models and callbacks
    // straight from the test.
    MusicPlayerPopupView& player = Platform::Engine::GameObject::Instantiate(MusicPlayerPopupView::Template());
    std::vector<std::int32_t> picked;
    std::vector<MusicHolderViewModel> songs(2);
    for (int i = 0; i < 2; ++i) {
        songs[static_cast<std::size_t>(i)].Index = i;
        // Only the first song starts as the playing one. Its callback is set just like the
        // other's, so the silence after the first press comes from the row's state and not from a
        // missing action.
        songs[static_cast<std::size_t>(i)].IsPlaying = i == 0;
        songs[static_cast<std::size_t>(i)].OnClickAction = [&picked](std::int32_t index) { picked.push_back(index); };
    }
    player.InstantiateMusicHolderViews(songs);
    player.Rows()[0]->button->Press();
    EXPECT_TRUE(picked.empty());
    player.Rows()[1]->button->Press();
    EXPECT_EQ(picked, std::vector<std::int32_t>{1});
    // The row marks itself as playing on the tap, as the callback here does nothing but note the
    // index.
    EXPECT_TRUE(player.Rows()[1]->IsPlaying());
}

TEST_F(SerenityTest, TheSongNameShowsTheLastSongPastTheListAndTheFirstBeforeIt) {
    const auto songs = Resolve<SoundManager>().GetCurrentSongList();
    ASSERT_GE(songs.size(), 2u);
    auto& inventory = Resolve<PlayerInventory>();
    // The inventory takes a change, not a value, so the wanted index is turned into the difference
    // from what is held. Going from 7 to -2 adds -9.
    const auto pick = [&inventory](int index) { inventory.Add<MusicThemeItem>(index - inventory.Get<MusicThemeItem>(), "test"); };
    // With two songs this picks 7, which must fall back to the last one. The later picks cover the
    // other side, -2 giving the first song, and an index in range that is used as it is, which
    // needs the two songs asserted above.
    pick(static_cast<int>(songs.size()) + 5);
    EXPECT_EQ(Controller().GetCurrentSongName(), songs.back()->Name());
    Open();
    EXPECT_EQ(View()->songNameText->GetText(), songs.back()->Name());
    pick(-2);
    EXPECT_EQ(Controller().GetCurrentSongName(), songs.front()->Name());
    pick(1);
    EXPECT_EQ(Controller().GetCurrentSongName(), songs[1]->Name());
}

// The player lists the packaged playlist by its songs' titles: words a player reads, each its own,
// not the clips' file-like ids.
TEST_F(SerenityTest, TheMusicPlayerListsThePlaylistByTitle) {
    Open();
    Controller().OnMusicPlayerButtonClicked();
    StepFor(1);
    MusicPlayerPopupView* player = Resolve<MusicPlayerPopupViewController>().view();
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(player->Rows().size(), Resolve<SoundManager>().GetCurrentSongList().size());
    std::set<std::string> titles;
    for (MusicHolderView* row : player->Rows()) {
        const std::string title = row->songNameText->GetText();
        EXPECT_NE(title.find(' '), std::string::npos) << title;
        // The parameter is an unsigned char because std::isdigit is undefined for negative values,
        // which plain chars of accented letters can have.
        EXPECT_TRUE(std::none_of(title.begin(), title.end(), [](unsigned char c) { return std::isdigit(c) != 0; })) << title;
        titles.insert(title);
    }
    // The set drops repeated titles, so the sizes agree only when no two rows share a name.
    EXPECT_EQ(titles.size(), player->Rows().size());
    EXPECT_EQ(View()->songNameText->GetText(), player->Rows()[0]->songNameText->GetText()) << "the calm view names the song playing";
}

// Seen off-screen: the calm view over its set's picture (a full-screen image on the canvas below),
// which it leaves free above its controls: the four round buttons, the music strip with the song's
// name and the back button; once the controls have hidden, the picture shows where they were.
TEST_F(SerenityTest, TheCalmViewIsSeenWithItsControlsOverThePicture) {
    using Platform::Engine::Color32;
    const Platform::Engine::Color picture{0.85f, 0.55f, 0.3f, 1};
    Platform::Engine::GameObject& backdrop = Platform::Engine::GameObject::Create("SetPicture");
    backdrop.AddComponent<Platform::Engine::RectTransform>();
    auto& canvas = backdrop.AddComponent<Platform::Engine::Canvas>();
    // A low order keeps the backdrop beneath the popup's canvas; it is also created before
    // opening, so it is there from the first frame.
    canvas.SetSortingOrder(-100);
    Platform::Engine::Tests::MakeImage(backdrop, {0, 0, static_cast<float>(Platform::Engine::Screen::Width()),
                                                  static_cast<float>(Platform::Engine::Screen::Height())},
                                       picture);
    Open();
    StepFor(1);
    // Allows 6 steps of 255 per channel for rounding and blending. For this colour red may be 211
    // to 222, green 135 to 146 and blue 71 to 82.
    const auto isPicture = [&picture](Color32 pixel) {
        return std::abs(pixel.r - picture.r * 255) <= 6 && std::abs(pixel.g - picture.g * 255) <= 6 &&
               std::abs(pixel.b - picture.b * 255) <= 6;
    };
    const auto centre = [](const Platform::Engine::RectTransform* rect) {
        const Platform::Engine::Rect area = rect->WorldRect();
        return std::pair<int, int>{static_cast<int>(area.x + area.width / 2), static_cast<int>(area.y + area.height / 2)};
    };
    // Some pixel inside the rectangle is not the picture.
    const auto drawnIn = [&isPicture](const Platform::Engine::Texture2D& frame, const Platform::Engine::RectTransform* rect) {
        const Platform::Engine::Rect area = rect->WorldRect();
        for (int x = static_cast<int>(area.x) + 1; x < static_cast<int>(area.x + area.width); x += 2) {
            for (int y = static_cast<int>(area.y) + 1; y < static_cast<int>(area.y + area.height); y += 2) {
                if (!isPicture(Platform::Engine::Tests::ScreenPixel(frame, x, y))) return true;
            }
        }
        return false;
    };
    const int width = Platform::Engine::Screen::Width();
    const int height = Platform::Engine::Screen::Height();
    auto frame = Platform::Engine::Tests::RenderOffscreen();
    EXPECT_TRUE(isPicture(Platform::Engine::Tests::ScreenPixel(*frame, width / 2, height / 2))) << "the picture in the middle";
    EXPECT_TRUE(isPicture(Platform::Engine::Tests::ScreenPixel(*frame, width - 10, height - 10))) << "the picture at the top";
    // The centre is kept in pixels because the same spot is looked at again after the controls
    // have hidden.
    const auto [musicX, musicY] = centre(View()->musicButton->selfRectTransform);
    EXPECT_FALSE(isPicture(Platform::Engine::Tests::ScreenPixel(*frame, musicX, musicY))) << "the music button";
    for (AnimatedCircleButtonView* button : {View()->ambientButton, View()->likeButton, View()->downloadButton}) {
        EXPECT_TRUE(drawnIn(*frame, button->selfRectTransform)) << button->GetGameObject().Name();
    }
    EXPECT_TRUE(drawnIn(*frame, View()->songNameText->GetRectTransform())) << "the song's name";
    EXPECT_TRUE(drawnIn(*frame, View()->backButton->GetGameObject().GetComponent<Platform::Engine::RectTransform>())) << "the back button";
    // Saves the frame for a person to look at when the variable names a folder. The checks do not
    // depend on it.
    if (const char* folder = std::getenv("SOVI_SCREEN_PICTURES")) frame->SavePng(std::string(folder) + "/serenity-view.png");

    // Counted from opening, this comes to 32.6 seconds, past the thirty-second limit with time for
    // the fade. The frame must be rendered anew, since the old one still holds the buttons.
    StepFor(31);   // the controls hide
    frame = Platform::Engine::Tests::RenderOffscreen();
    EXPECT_TRUE(isPicture(Platform::Engine::Tests::ScreenPixel(*frame, musicX, musicY))) << "the picture where the button was";
    EXPECT_FALSE(drawnIn(*frame, View()->songNameText->GetRectTransform()));
}

// A packaged track played through SDL2_mixer (the dummy driver mixes in real time without a sound
// card): the playing row's three bars leave their least height, and each bar's top shows drawn
// above the line where a silent bar ends.
TEST_F(SerenityTest, ThePlayingRowsBarsRiseWithTheTrackThatReallyPlays) {
    // SDL reads this variable when its audio starts, so it has to be set before the backend opens.
    // It is removed right afterwards to keep the choice from reaching later code in the same
    // process.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string why;
    auto backend = Platform::Engine::SdlMixerAudioBackend::Open(48000, 512, &why);
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_TRUE(backend) << why;
    Platform::Engine::AudioEngine::Use(std::move(backend));
    Open();
    Controller().OnMusicPlayerButtonClicked();
    StepFor(1);
    MusicPlayerPopupView* player = Resolve<MusicPlayerPopupViewController>().view();
    ASSERT_NE(player, nullptr);
    std::vector<MusicHolderViewModel> songs(2);
    for (int i = 0; i < 2; ++i) songs[static_cast<std::size_t>(i)].Index = i;
    player->InstantiateMusicHolderViews(songs);
    auto& music = Platform::Engine::GameObject::Create("Track").AddComponent<Platform::Engine::AudioSource>();
    music.SetClip(Platform::Engine::AudioClip::Load("Sounds/Music/Morning Pond"));
    ASSERT_TRUE(music.Clip());
    music.SetLoop(true);
    music.Play();
    // Ties the source to the song at index 0, which is why the bars are then taken from the first
    // row and must be active.
    player->SetAudioSource(&music, 0);
    AudioVisualizer& bars = *player->Rows()[0]->audioVisualizer;
    ASSERT_TRUE(bars.GetGameObject().ActiveInHierarchy());
    ASSERT_EQ(bars.bars.size(), 3u);
    std::vector<float> highest(3, 0.0f);
    for (int frame = 0; frame < 90; ++frame) {
        Step(0.02);
        // The mixer runs on real time while Step moves only the game's clock. Without the pause
        // the 90 frames would pass before the track had advanced; with it the loop covers 1.8
        // simulated seconds and at least 0.9 real ones.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // Bars rise and fall with the sound, so the peak over the whole run is kept for each; the
        // last frame alone could fall on a quiet moment.
        for (std::size_t i = 0; i < 3; ++i) highest[i] = std::max(highest[i], bars.bars[i]->SizeDelta().y);
    }
    for (std::size_t i = 0; i < 3; ++i) EXPECT_GT(highest[i], bars.minHeight + 0.5f) << "bar " << i;
    // The picture: the tallest bar's top, above where a bar at its least height ends, is drawn.
    std::size_t tallest = 0;
    // Chosen by the height at this moment, not by the peaks, because the render below shows the
    // bars as they stand now.
    for (std::size_t i = 1; i < 3; ++i) {
        if (bars.bars[i]->SizeDelta().y > bars.bars[tallest]->SizeDelta().y) tallest = i;
    }
    const Platform::Engine::Rect bar = bars.bars[tallest]->WorldRect();
    const float unit = bar.width / 5;   // the bars are 5 units wide
    // The probe sits half a unit below the bar's top. Requiring more than one unit above the least
    // height puts it over the silent bar's end: with a least height of 4 the bar exceeds 5 units,
    // so the probe lies above 4.5.
    ASSERT_GT(bar.height, (bars.minHeight + 1) * unit);
    const int x = static_cast<int>(bar.x + bar.width / 2);
    const int top = static_cast<int>(bar.y + bar.height - unit * 0.5f);
    const auto with = Platform::Engine::Tests::RenderOffscreen();
    // Hiding just this bar gives the background at the probed pixel; if any channel then differs,
    // the bar was drawn there.
    bars.bars[tallest]->GetGameObject().SetActive(false);
    const auto without = Platform::Engine::Tests::RenderOffscreen();
    const auto a = Platform::Engine::Tests::ScreenPixel(*with, x, top);
    const auto b = Platform::Engine::Tests::ScreenPixel(*without, x, top);
    EXPECT_TRUE(a.r != b.r || a.g != b.g || a.b != b.b) << "the bar's top is drawn";
    // The source is stopped while its backend is still in use, and only then is the backend taken
    // out of the engine, which all tests in the process share.
    music.Stop();
    Platform::Engine::AudioEngine::Use(nullptr);
}

}  // namespace
}  // namespace Game::Tests
