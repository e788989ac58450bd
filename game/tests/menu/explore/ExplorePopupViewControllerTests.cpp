/*
 * Drives the whole explore gallery, from controller and view to strip, dots and favourites,
 * through the events that open and close it. The fixture registers the services and a background
 * service that records requests, sets the player's set in the inventory, builds a popup scene and
 * sends the opening event. Tests then act as the player by snapping the strip or calling the
 * view's and controller's handlers, and let time pass in steps of 0.02 seconds. Results are read
 * from the visible parts, recorded events, analytics lines and, in the last tests, from rendered
 * pixels.
 */
#include "game/shell/events/ArenaEntryOccuredEvent.h"
#include "game/shell/events/ArenaStateChangedEvent.h"
#include "game/menu/explore/ExplorePopupViewController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <string>
#include <vector>

#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/SetNumberItem.h"
#include "game/seasonal/ExploreConfig.h"
#include "game/seasonal/ExploreScrollItemView.h"
#include "game/seasonal/ExploreService.h"
#include "game/seasonal/arena/ArenaService.h"
#include "game/menu/explore/ExplorePagination.h"
#include "game/menu/explore/ExplorePortalArt.h"
#include "game/menu/explore/ExploreFavoritesPanel.h"
#include "game/menu/explore/ExplorePopupView.h"
#include "game/menu/explore/ExploreVirtualScroll.h"
#include "game/presentation/BackgroundService.h"
#include "game/shell/events/ExploreShowcasePopupEvent.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/shell/events/OpenSerenityPopupEvent.h"
#include "game/shell/events/ShowExploreScreenEvent.h"
#include "game/shell/events/ShowPopoverPopupEvent.h"
#include "game/shell/events/TextToastMessageEvent.h"
#include "game/shell/sorting/CanvasOrderHelper.h"
#include "game/tests/support/PopupFixture.h"
#include "game/tests/support/RecordingBackgroundService.h"
#include "game/tests/support/ToastProbe.h"
#include "game/ui/buttons/AnimatedCircleButtonView.h"
#include "game/ui/buttons/RoundedButtonView.h"
#include "game/ui/popups/PopupFactories.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Network.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tests/support/OffscreenFrame.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Text.h"
#include "sdk/core/localization/Localization.h"

namespace Game::Tests {
namespace {

using Lanmere::Corvane::Tools::Localization;
using Strings = std::vector<std::string>;

// 21 portals: the intro, sets 1 to 19 (set i starts at level 10 i) and the nirvana; each set has
// its own shade of dark primary.
ExploreConfig MakeExploreConfig() {
    // Items are added in index order, so exploreItems[12] is set 12. That one starts at level 120,
    // has the picture "Set12_lowres" and a dark primary with red 0.24; tests derive their expected
    // texts and colours from these rules.
    ExploreConfig config;
    for (int i = 0; i <= 20; ++i) {
        ExploreContentItem item;
        item.location = "ExploreLocation_" + std::to_string(i);
        item.bgColor = {0.1f, 0.1f, 0.1f + 0.01f * static_cast<float>(i), 1};
        item.darkPrimary = {0.02f * static_cast<float>(i), 0.2f, 0.3f, 1};
        item.darkHighContrastPrimary = {0.1f, 0.1f, 0.1f, 1};
        item.LightMediumContrastPrimary = {0.8f, 0.8f, 0.9f, 1};
        item.lowResImage = "Set" + std::to_string(i) + "_lowres";
        item.levelStartIndex = 10 * i;
        config.exploreItems.push_back(item);
    }
    return config;
}

// The gallery in a scene of its own, on set 12 unless a test says otherwise, with the text toasts.
class ExploreGalleryTest : public PopupFixture {
protected:
    void InstallProject(Context& context) override {
        PopupFixture::InstallProject(context);
        context.Register<PlayerInventory>().FromNew().NonLazy();
        context.Register<ExploreService>().FromNew().NonLazy();
        // The container gets a pointer to the fixture's own member, so the tests can compare
        // pixels with the same config that the gallery reads.
        context.Register<ExploreConfig>().FromInstance(&config_);
        context.Register<ArenaService>().FromNew();
        context.RegisterEvent<ArenaStateChangedEvent>();   // what the arena follows and sends
        context.RegisterEvent<ArenaEntryOccuredEvent>();
        // One object answers to both types: the gallery finds it as BackgroundService, and the
        // tests read its recorded requests through Backgrounds().
        context.Register<Tests::RecordingBackgroundService>().FromNew().ToSelf().To<BackgroundService>();
        context.RegisterEvent<ShowExploreScreenEvent>();
        context.RegisterEvent<ExploreShowcasePopupEvent>();
        context.RegisterEvent<FadeUIEvent>();
        context.RegisterEvent<ShowPopoverPopupEvent>();
        context.RegisterEvent<OpenSerenityPopupEvent>();
    }

    // Brings the player to the given set before the scene exists, so the gallery opens on it.
    // Events and factories are registered while the scene is built, and only then is the opening
    // event sent. Favourites or download state that must be there from the start are set before
    // this call.
    void Open(int set = 12) {
        auto& inventory = Resolve<PlayerInventory>();
        // Add takes a difference, so the current number is subtracted to land on the wanted set
        // whatever was there before.
        inventory.Add<SetNumberItem>(set - inventory.Get<SetNumberItem>(), "test");
        CanvasOrderHelper::AddEngineSortingLayers();
        PopupScene([](Context& context) {
            context.RegisterEvent<TextToastMessageEvent>();
            InstallTextToasts(context, false);
            // The factory hands out the view's template, and the registration makes it available
            // both as a view source for the interface and under its own type.
            context.RegisterFactory<ExplorePopupView, ExplorePopupFactory>([] { return &ExplorePopupView::Template(); })
                .To<Lanmere::Tandrel::View::IViewSource<IExplorePopupView>>()
                .ToSelf();
            context.Register<ExplorePopupViewController>().FromNew().NonLazy();
        });
        Current().SendEvent(ShowExploreScreenEvent{{}, true}, nullptr);
        StepFor(2);   // the opening ends
        ASSERT_NE(View(), nullptr);
    }

    ExplorePopupViewController& Controller() { return Resolve<ExplorePopupViewController>(); }
    // Null when the controller holds no view, as before the opening and after the close has
    // finished.
    ExplorePopupView* View() { return dynamic_cast<ExplorePopupView*>(Controller().view()); }
    ExploreVirtualScroll& Strip() { return *View()->horizontalSnapScroll; }
    const Strings& Analytics() { return analytics_.exploreEvents; }
    Tests::RecordingBackgroundService& Backgrounds() { return Resolve<Tests::RecordingBackgroundService>(); }

    // An animated snap to the scroll index, as a swipe ends it, and its glide.
    void SnapTo(int index) {
        Strip().SnapToIndex(index, false);
        StepFor(0.6);
    }

    void StepFor(double seconds) {
        // Adding up 0.02 leaves a small rounding error. The 1e-9 stops a sum that falls just short
        // of the target from causing one more step, so 0.6 seconds are 30 steps.
        for (double t = 0; t < seconds - 1e-9; t += 0.02) Step(0.02);
    }

    // Looks at the object's own active flag only; an inactive parent or a zero alpha does not
    // count.
    static bool Shown(const Platform::Engine::Component* part) { return part->GetGameObject().ActiveSelf(); }

    ExploreConfig config_ = MakeExploreConfig();
};

TEST_F(ExploreGalleryTest, OpensOnThePlayersSetAndReportsTheEntry) {
    Open(12);
    EXPECT_EQ(View()->TextIndex(), 12);
    EXPECT_EQ(Controller().CurrentSetIndex(), 12);
    EXPECT_EQ(Strip().GetCurrentItem()->CurrentDataIndex, 12);
    // Set 12 of 21 portals is far from both ends, so the marker starts on the middle one of the
    // seven dots.
    EXPECT_EQ(View()->explorePagination->MarkedDot(), 3);
    EXPECT_FALSE(Shown(View()->lockedSetText));
    EXPECT_TRUE(Shown(View()->enterCalmButton));
    EXPECT_EQ(Analytics(), Strings{"explore_entered level=12"});
    EXPECT_EQ(View()->showFavoritesButton->buttonText->GetText(), Localization::GetText("LikesText") + " (0)");
    EXPECT_TRUE(View()->SelfCanvasGroup()->Interactable());
}

TEST_F(ExploreGalleryTest, LaterSetsAreLockedAndTheFirstButtonLeadsBack) {
    Open(12);
    SnapTo(13);
    EXPECT_EQ(View()->TextIndex(), 13);
    ASSERT_TRUE(Shown(View()->lockedSetText));
    // Set 13 starts at level 10 * 13 = 130, and the label has to name that level.
    EXPECT_NE(View()->lockedSetText->GetText().find("130"), std::string::npos);
    // A find result of 0 means that the text begins with the lock icon.
    EXPECT_EQ(View()->lockedSetText->GetText().find(ExplorePopupView::LOCKED_ICON_TEXT), 0u);
    EXPECT_FALSE(Shown(View()->enterCalmButton));
    EXPECT_FALSE(Shown(View()->heartButton));
    // From a locked set the player's own set lies to the left, so the first button takes over as
    // the way back and reads "current". On an earlier set, in the next test, it is the last button
    // that does.
    EXPECT_EQ(View()->goFirstButton->buttonText->GetText(), Localization::GetText("CurrentText"));
    EXPECT_EQ(View()->goLastButton->buttonText->GetText(), Localization::GetText("LastText"));
    // The portals' alphas: the shown one 1, locked ones 0.75, open ones 0.25 (the neighbours on
    // screen; portals moved along after the snap keep theirs until the next one).
    StepFor(0.6);
    for (const auto& [portal, rect] : Strip().PoolItems()) {
        if (std::abs(portal->CurrentDataIndex - 13) > 1) continue;
        const float expected = portal->CurrentDataIndex == 13 ? 1.0f : portal->CurrentDataIndex > 12 ? 0.75f : 0.25f;
        EXPECT_NEAR(portal->cg->Alpha(), expected, 1e-3f) << portal->CurrentDataIndex;
    }
    View()->goFirstButton->SetInteractable(true);
    View()->GoFirstItem();
    StepFor(1);
    EXPECT_EQ(View()->TextIndex(), 12);
    EXPECT_EQ(View()->explorePagination->MarkedDot(), 3);
    // The nirvana portal is locked too before any arena entry.
    Strip().JumpToIndex(20, true, false);
    SnapTo(19);
    SnapTo(20);
    EXPECT_TRUE(Shown(View()->lockedSetText));
}

TEST_F(ExploreGalleryTest, AnEarlierSetsLastButtonLeadsToThePlayersSet) {
    Open(12);
    Strip().JumpToIndex(6, true, false);
    SnapTo(5);
    EXPECT_EQ(View()->goLastButton->buttonText->GetText(), Localization::GetText("CurrentText"));
    EXPECT_EQ(View()->goFirstButton->buttonText->GetText(), Localization::GetText("FirstText"));
    // The last button reads "current" here, so it must stop at the player's set 12 and not run on
    // to the end of the strip.
    View()->GoLastItem();
    StepFor(1);
    EXPECT_EQ(View()->TextIndex(), 12);
}

TEST_F(ExploreGalleryTest, TheNavigationButtonsFadeOutFourSecondsAfterASnap) {
    Open(12);
    SnapTo(11);
    // Time is counted from the snap: SnapTo has used 0.6 seconds, so the buttons are checked at
    // 1.6 seconds, when they are visible, and again at 5.1 seconds, after the four have passed and
    // the fade is over.
    StepFor(1);
    auto* first = View()->goFirstButton->GetGameObject().GetComponent<Platform::Engine::CanvasGroup>();
    EXPECT_NEAR(first->Alpha(), 1, 1e-3f);
    EXPECT_TRUE(View()->goFirstButton->ButtonInteractable());
    StepFor(3.5);
    EXPECT_NEAR(first->Alpha(), 0, 1e-3f);
    // A button that has faded out must not take taps either.
    EXPECT_FALSE(View()->goFirstButton->ButtonInteractable());
}

TEST_F(ExploreGalleryTest, TheFavouritesFilterShowsTheMostRecentFirst) {
    // Added in the order 3, 8, 5, so the filtered strip reads 5, 8, 3. Its first portal is
    // therefore set 5, and the dots shrink to three.
    Resolve<ExploreService>().AddFavorite(3);
    Resolve<ExploreService>().AddFavorite(8);
    Resolve<ExploreService>().AddFavorite(5);
    Open(12);
    View()->OnFavoritesButtonClicked();
    EXPECT_EQ(View()->ReverseFavorites(), (std::vector<std::int32_t>{5, 8, 3}));
    EXPECT_EQ(View()->TextIndex(), 5);
    EXPECT_EQ(View()->explorePagination->Dots().size(), 3u);
    SnapTo(1);
    EXPECT_EQ(View()->TextIndex(), 8);
    // The controller has to follow the set number behind the portal, not the strip index 1, or a
    // like or an entry would go to the wrong set.
    EXPECT_EQ(Controller().CurrentSetIndex(), 8);
    // The all tab returns to the set shown before the filter.
    View()->OnShowAllClicked();
    EXPECT_EQ(View()->TextIndex(), 12);
    EXPECT_EQ(Strip().GetCurrentItem()->CurrentDataIndex, 12);
    EXPECT_EQ(View()->explorePagination->Dots().size(), 7u);
}

TEST_F(ExploreGalleryTest, AnEmptyFilterShowsThePanelAndTheAllTabReturns) {
    Open(12);
    // Moves away from the player's set first, so that the return to 11 at the end differs from a
    // plain reopening on 12.
    SnapTo(11);
    View()->OnFavoritesButtonClicked();
    ASSERT_TRUE(Shown(View()->favoritesPanel->panel));
    EXPECT_EQ(View()->favoritesPanel->titleText->GetText(), Localization::GetText("YourFavoritesText"));
    // The strip is checked after a second and not at once, which leaves time for the change
    // between strip and panel.
    StepFor(1);
    EXPECT_FALSE(Shown(&Strip()));
    View()->OnShowAllClicked();
    StepFor(1);
    EXPECT_FALSE(Shown(View()->favoritesPanel->panel));
    EXPECT_TRUE(Shown(&Strip()));
    EXPECT_EQ(View()->TextIndex(), 11);
}

TEST_F(ExploreGalleryTest, TheFirstFavouriteCountsAndShowsThePopoverOverTheHeart) {
    Open(12);
    // Recording starts before the click; the popover is looked for one frame later.
    auto& popovers = RecordEvents<ShowPopoverPopupEvent>();
    Controller().LikeButtonClicked();
    Step();
    EXPECT_EQ(Resolve<ExploreService>().favoriteSets, std::vector<std::int32_t>{12});
    EXPECT_EQ(View()->showFavoritesButton->buttonText->GetText(), Localization::GetText("LikesText") + " (1)");
    ASSERT_EQ(popovers.size(), 1u);
    EXPECT_EQ(popovers[0].message, Localization::GetText("FavAddedPopoverText"));
    EXPECT_EQ(popovers[0].targetRect, View()->LikeButtonRt());
    EXPECT_FLOAT_EQ(popovers[0].xOffset, -15);
    EXPECT_FLOAT_EQ(popovers[0].yOffset, 55);
    EXPECT_FLOAT_EQ(popovers[0].panelColor.a, 0.9f);
    EXPECT_EQ(Analytics().back(), "favorites_used type=1 set_id=12");
    // The same button takes the like back: the set leaves the favourites, and analytics report
    // type -1 instead of 1.
    Controller().LikeButtonClicked();
    EXPECT_TRUE(Resolve<ExploreService>().favoriteSets.empty());
    EXPECT_EQ(Analytics().back(), "favorites_used type=-1 set_id=12");
}

TEST_F(ExploreGalleryTest, EnteringTheNirvanaBeforeTheArenaShakesTheLockedText) {
    // The player is on set 19, the last one before the nirvana, and no arena entry has been
    // announced, so portal 20 is still locked.
    Open(19);
    Strip().JumpToIndex(19, true, false);
    SnapTo(20);
    View()->OnEnterCalmTriggered();
    const auto& calls = View()->Animation()->Calls();
    // The recorded call names are searched as a whole, because other animations may have run
    // before the shake.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "AnimateLockedStateShake"), calls.end());
    // A refused entry must not ask for the picture.
    EXPECT_TRUE(Backgrounds().downloadChecks.empty());
}

TEST_F(ExploreGalleryTest, ACachedBackgroundEntersTheCalmViewAtOnce) {
    Open(12);
    auto& showcases = RecordEvents<ExploreShowcasePopupEvent>();
    auto& serenity = RecordEvents<OpenSerenityPopupEvent>();
    View()->OnEnterCalmTriggered();
    // The name is that of the low resolution picture, "Set12_lowres", without its ending "lowres".
    EXPECT_EQ(Backgrounds().downloadChecks, Strings{"Set12_"});   // the full picture's name
    EXPECT_FALSE(View()->IsLoading());
    Step();
    // Two stages follow an entry: the showcase event is there after one frame, while the calm view
    // is asked for only once the portal's opening animation has run.
    ASSERT_EQ(showcases.size(), 1u);
    EXPECT_EQ(showcases[0].SetIndex, 12);
    EXPECT_TRUE(showcases[0].IsActive);
    EXPECT_TRUE(Strip().HasEnteredPortal);
    StepFor(1.5);   // the portal opens
    ASSERT_EQ(serenity.size(), 1u);
    EXPECT_EQ(serenity[0].SetIndex, 12);
    EXPECT_EQ(Analytics().back(), "serenity_entered music_state=1 ambient_state=1 like_state=-1 set_id=12");
    // Back from the calm view: the strip shows again and the stay is reported.
    serenity[0].OnCloseCallback();
    Step();
    EXPECT_FALSE(Strip().HasEnteredPortal);
    EXPECT_TRUE(Shown(&Strip()));
    EXPECT_FALSE(showcases.back().IsActive);
    // Only the beginning of the line is compared, as the duration depends on the time spent.
    EXPECT_EQ(Analytics().back().rfind("serenity_exited duration=", 0), 0u);
}

TEST_F(ExploreGalleryTest, ASecondEnterDuringADownloadIsIgnoredAndTheLoadingEndsAfterFiveSeconds) {
    // With this off, an entry asks for the picture and waits, and the answer comes only when the
    // test delivers it.
    Backgrounds().backgroundsDownloaded = false;
    Open(12);
    auto& showcases = RecordEvents<ExploreShowcasePopupEvent>();
    View()->OnEnterCalmTriggered();
    EXPECT_TRUE(View()->IsLoading());
    EXPECT_TRUE(Controller().IsPortalLoading());
    View()->OnEnterCalmTriggered();
    // The second tap falls into the running download and must not start another request.
    EXPECT_EQ(Backgrounds().downloadChecks.size(), 1u);
    // A little more than five seconds, so that the time limit has surely been reached.
    StepFor(5.2);
    EXPECT_FALSE(View()->IsLoading());
    EXPECT_EQ(Resolve<RecordingTextToasts>().shown, Strings{Localization::GetText("ExploreNoInternetToastMessage")});
    // The flag went with the loading: the next enter asks again (it stayed set before, blocking
    // every later enter until the gallery was rebuilt).
    EXPECT_FALSE(Controller().IsPortalLoading());
    View()->OnEnterCalmTriggered();
    EXPECT_EQ(Backgrounds().downloadChecks.size(), 2u);
    // A delivery, late or not, enters.
    Backgrounds().DeliverDownload(nullptr);
    Step();
    ASSERT_EQ(showcases.size(), 1u);
    EXPECT_FALSE(View()->IsLoading());
}

TEST_F(ExploreGalleryTest, OfflineEnteringShowsTheToastInstead) {
    Open(12);
    // The override is set through a static call and is taken off right after the one entry it is
    // meant for.
    Platform::Engine::Network::SetInternetReachability(Platform::Engine::NetworkReachability::NotReachable);
    View()->OnEnterCalmTriggered();
    Platform::Engine::Network::SetInternetReachability(std::nullopt);
    EXPECT_TRUE(Backgrounds().downloadChecks.empty());
    StepFor(0.5);
    EXPECT_EQ(Resolve<RecordingTextToasts>().shown, Strings{Localization::GetText("ExploreNoInternetToastMessage")});
}

TEST_F(ExploreGalleryTest, ClosingFadesTheMenuBackAndAnnouncesTheClose) {
    Open(12);
    auto& fades = RecordEvents<FadeUIEvent>();
    auto& screens = RecordEvents<ShowExploreScreenEvent>();
    Controller().OnCloseExplore();
    Step();
    ASSERT_EQ(fades.size(), 1u);
    EXPECT_FLOAT_EQ(fades[0].fade, 1);
    EXPECT_FLOAT_EQ(fades[0].duration, 1);
    EXPECT_FLOAT_EQ(fades[0].from, 0);
    EXPECT_TRUE(fades[0].withBg);
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_FALSE(screens[0].isOpening);
    // The view goes only after the closing animation, so the controller is checked for null a
    // second later.
    StepFor(1);
    EXPECT_EQ(Controller().view(), nullptr);
}


// Seen off-screen: the gallery on set 12 of 20, then on the locked set 13.
// The gallery's parts keep apart on the screen: the portal, its dots, the enter button (or the
// locked label in its place) and the first and last buttons at the bottom, each on the screen.
void ExpectThePartsApart(ExplorePopupView& view, int height) {
    // The comparisons are strict, so rectangles that merely touch do not overlap: one from 0 to 10
    // and one from 10 to 20 count as apart.
    const auto overlap = [](const Platform::Engine::Rect& a, const Platform::Engine::Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    const auto area = [](const Platform::Engine::Component* part) { return part->GetGameObject().GetRectTransform()->WorldRect(); };
    // The order matters, because the checks below use the positions 1 for the dots and 3 and 4 for
    // the first and last buttons.
    const std::vector<std::pair<const char*, Platform::Engine::Rect>> parts = {
        {"portal", area(view.horizontalSnapScroll->GetCurrentItem()->bgImage)},
        {"dots", area(view.explorePagination)},
        {"enter", area(view.enterCalmButton)},
        {"first", area(view.goFirstButton)},
        {"last", area(view.goLastButton)},
    };
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const auto& [name, rect] = parts[i];
        EXPECT_GE(rect.y, 0) << name << " on the screen";
        EXPECT_LE(rect.y + rect.height, static_cast<float>(height)) << name << " on the screen";
        for (std::size_t j = i + 1; j < parts.size(); ++j) {
            if (i == 3 && j == 4) continue;   // first and last stand side by side
            EXPECT_FALSE(overlap(rect, parts[j].second)) << name << " and " << parts[j].first;
        }
    }
    // The label is measured even on an open set, where it is hidden. The enter button is left out
    // of the comparison because the label takes its place.
    const auto locked = area(view.lockedSetText);
    EXPECT_FALSE(overlap(locked, parts[1].second) || overlap(locked, parts[3].second) || overlap(locked, parts[4].second))
        << "the locked label, the dots and the footer";
}

TEST_F(ExploreGalleryTest, ThePartsKeepApartOnAPhone) {
    // The resolution is set before the gallery is built, and its height must match the one passed
    // to the check.
    Platform::Engine::Screen::SetResolution(390, 844);
    Open(12);
    StepFor(1);
    ExpectThePartsApart(*View(), 844);
}

TEST_F(ExploreGalleryTest, ThePartsKeepApartOnAWideWindow) {
    Platform::Engine::Screen::SetResolution(1280, 800);
    Open(12);
    StepFor(1);
    ExpectThePartsApart(*View(), 800);
}

TEST_F(ExploreGalleryTest, TheGalleryIsSeenWithItsPortalDotsAndLockedLabel) {
    using Platform::Engine::Color32;
    Open(12);
    // Compares a pixel with a colour given from 0 to 1, allowing 12 of 255 per channel for
    // blending and rounding. Set 12's dark primary has red 0.24, or 61.2, so values from 50 to 73
    // pass.
    const auto near = [](Color32 pixel, Platform::Engine::Color colour) {
        return std::abs(pixel.r - colour.r * 255) <= 12 && std::abs(pixel.g - colour.g * 255) <= 12 &&
               std::abs(pixel.b - colour.b * 255) <= 12;
    };
    const auto centre = [](const Platform::Engine::RectTransform* rect) {
        const Platform::Engine::Rect area = rect->WorldRect();
        return std::pair<int, int>{static_cast<int>(area.x + area.width / 2), static_cast<int>(area.y + area.height / 2)};
    };
    const auto pixelAt = [](const Platform::Engine::Texture2D& frame, std::pair<int, int> at) {
        return Platform::Engine::Tests::ScreenPixel(frame, at.first, at.second);
    };
    StepFor(1);
    auto frame = Platform::Engine::Tests::RenderOffscreen();
    ExploreScrollItemView* shown = Strip().GetCurrentItem();
    EXPECT_TRUE(near(pixelAt(*frame, centre(shown->bgImage->GetRectTransform())), {1, 1, 1, 1})) << "the open portal's picture";
    // Dot 3 is the marked one on set 12. The others are half transparent and would mix with the
    // background.
    Platform::Engine::Image* dot = View()->explorePagination->Dots().at(3);
    EXPECT_TRUE(near(pixelAt(*frame, centre(dot->GetRectTransform())), config_.exploreItems[12].darkPrimary)) << "the marked dot";
    // A pixel close to the corner, away from the gallery's parts, shows the plain background.
    EXPECT_TRUE(near(Platform::Engine::Tests::ScreenPixel(*frame, 3, 3), config_.exploreItems[12].bgColor)) << "the set's background";

    SnapTo(13);
    StepFor(1);
    // A frame is a still picture, so it has to be rendered again after the snap.
    frame = Platform::Engine::Tests::RenderOffscreen();
    EXPECT_TRUE(near(Platform::Engine::Tests::ScreenPixel(*frame, 3, 3), config_.exploreItems[13].bgColor)) << "the next set's background";
    // The locked label is drawn: some pixel inside its rectangle is not the background.
    const Platform::Engine::Rect label = View()->lockedSetText->GetRectTransform()->WorldRect();
    bool drawn = false;
    // The exact place of the letters is not known, so the label's rectangle is scanned; both loops
    // end at the first pixel that differs.
    for (int x = static_cast<int>(label.x); x < static_cast<int>(label.x + label.width) && !drawn; ++x) {
        for (int y = static_cast<int>(label.y); y < static_cast<int>(label.y + label.height) && !drawn; ++y) {
            drawn = !near(Platform::Engine::Tests::ScreenPixel(*frame, x, y), config_.exploreItems[13].bgColor);
        }
    }
    EXPECT_TRUE(drawn) << "the locked label";
    // Saves a picture only when the environment variable names a folder; no check depends on it.
    if (const char* folder = std::getenv("SOVI_SCREEN_PICTURES")) frame->SavePng(std::string(folder) + "/explore-gallery-locked.png");
}

// The portal's swirl and idle motes are drawn on the gallery's canvas with the portal's own material
// copies: on the open set they stay clear; on the locked set its selection raises the swirl to a
// faint light over the portal (portal alpha 0.08) and the motes to 0.1, rising as time passes.
TEST_F(ExploreGalleryTest, ALockedPortalShowsItsSwirlAndRisingMotes) {
    using Platform::Engine::Tests::ScreenPixel;
    Open(12);
    StepFor(1);
    ExploreScrollItemView* open = Strip().GetCurrentItem();
    ASSERT_NE(open->portalMeshGraphic, nullptr);
    ASSERT_EQ(open->portalIdleParticleGraphics.size(), static_cast<std::size_t>(ExplorePortalMotes::MOTE_COUNT));
    EXPECT_EQ(open->portalMeshGraphic->GetMaterial(), open->portalMaterialInstance);
    EXPECT_FLOAT_EQ(open->portalMaterialInstance->GetFloat(ExploreScrollItemView::PORTAL_ALPHA), 0) << "an open portal shows its picture";

    SnapTo(13);
    StepFor(1);
    ExploreScrollItemView* locked = Strip().GetCurrentItem();
    ASSERT_TRUE(locked->IsLocked);
    // These values are read after the selection animation has had a second to settle.
    EXPECT_NEAR(locked->portalMaterialInstance->GetFloat(ExploreScrollItemView::PORTAL_ALPHA), 0.08f, 1e-3f);
    EXPECT_NEAR(locked->particleMaterialInstance->MainColor().a, 0.1f, 1e-3f);
    for (Platform::Engine::Graphic* mote : locked->portalIdleParticleGraphics) EXPECT_EQ(mote->GetMaterial(), locked->particleMaterialInstance);

    // Drawn: the portal's middle is lighter with the swirl than without it.
    const Platform::Engine::Rect area = locked->bgImage->GetRectTransform()->WorldRect();
    const int x = static_cast<int>(area.x + area.width / 2), y = static_cast<int>(area.y + area.height / 2);
    const int withSwirl = ScreenPixel(*Platform::Engine::Tests::RenderOffscreen(), x, y).r;
    // Only the swirl changes between the two renderings and no time passes, so the difference in
    // the pixel comes from the swirl alone. It is switched on again for the checks and the picture
    // that follow.
    locked->portalMeshGraphic->GetGameObject().SetActive(false);
    const int without = ScreenPixel(*Platform::Engine::Tests::RenderOffscreen(), x, y).r;
    locked->portalMeshGraphic->GetGameObject().SetActive(true);
    EXPECT_GE(withSwirl, without + 8) << withSwirl << " with the swirl, " << without << " without";

    // The motes rise: each one's place changes over half a second, and some are lit.
    std::vector<Platform::Engine::Vector2> before;
    for (Platform::Engine::Graphic* mote : locked->portalIdleParticleGraphics) before.push_back(mote->GetRectTransform()->AnchoredPosition());
    StepFor(0.5);
    int moved = 0, lit = 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
        const Platform::Engine::Graphic* mote = locked->portalIdleParticleGraphics[i];
        // Any change in height counts as movement, and all motes must show one.
        if (mote->GetRectTransform()->AnchoredPosition().y != before[i].y) ++moved;
        // This is the mote's own colour alpha, separate from the 0.1 of the shared material. It
        // varies from mote to mote, so one lit mote is enough.
        if (mote->GetColor().a > 0.5f) ++lit;
    }
    EXPECT_EQ(moved, static_cast<int>(before.size()));
    EXPECT_GT(lit, 0);
    if (const char* folder = std::getenv("SOVI_SCREEN_PICTURES")) {
        Platform::Engine::Tests::RenderOffscreen()->SavePng(std::string(folder) + "/explore-gallery-locked-portal.png");
    }
}

}  // namespace
}  // namespace Game::Tests
