/*
 * Renders the introduction and the profile popup off-screen at two window sizes and judges them by
 * their pixels. A test opens a popup by its event, lets the animations settle, measures the
 * rectangles of parts of the view and then compares frames inside them: ink shows that something
 * is drawn, a difference between two frames shows movement, and single pixels show the palette.
 * Rectangles are measured at rest and used again for later frames, so they hold only while the
 * layout stays as it was.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "framework/ui/Button.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/menu/ProfileColorConfig.h"
#include "game/menu/ProfileColorConfigProvider.h"
#include "game/profile/AvatarRenderTextureService.h"
#include "game/profile/ProfileService.h"
#include "game/profile/screens/ProfileAvatarSelectionSubView.h"
#include "game/profile/screens/ProfileIntroductionPopupView.h"
#include "game/profile/screens/ProfileIntroductionPopupViewController.h"
#include "game/profile/screens/ProfilePopupView.h"
#include "game/profile/screens/ProfilePopupViewController.h"
#include "game/shell/MonoActionService.h"
#include "game/shell/events/AvatarUpdatedEvent.h"
#include "game/shell/events/FadeUIEvent.h"
#include "game/shell/events/OpenProfilePopupEvent.h"
#include "game/shell/events/ProfileIntroductionPopupOpenedEvent.h"
#include "game/tests/support/PictureProbe.h"
#include "game/tests/support/PopupFixture.h"
#include "game/ui/buttons/RawImagedIconButtonView.h"
#include "game/ui/buttons/RoundedButtonView.h"
#include "game/ui/popups/PopupFactories.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/PointerEventData.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/Text.h"

namespace Game {
namespace {

namespace Picture = Tests::Picture;
using Platform::Engine::Color32;
using Platform::Engine::Rect;
using Platform::Engine::Texture2D;

// Window size in pixels. It is the test parameter and becomes part of each picture's name.
struct ProfileScreenSize {
    int width;
    int height;
};

// The pixels of the area that differ between two frames by more than `threshold` in a channel.
int ProfileFramesDiffer(const Texture2D& a, const Texture2D& b, const Rect& area, int threshold = 30) {
    int changed = 0;
    // The outermost pixels are left out, so blended edges do not count as changes: a 10 by 10 area
    // is compared over 8 by 8 pixels. An area two pixels wide or less gives 0.
    for (float y = area.y + 1; y < area.y + area.height - 1; y += 1) {
        for (float x = area.x + 1; x < area.x + area.width - 1; x += 1) {
            const Color32 p = Picture::Pixel(a, {x, y});
            const Color32 q = Picture::Pixel(b, {x, y});
            // A pixel counts once however many channels differ, and a difference equal to the
            // threshold does not count. Alpha is not compared.
            if (std::abs(p.r - q.r) > threshold || std::abs(p.g - q.g) > threshold || std::abs(p.b - q.b) > threshold) ++changed;
        }
    }
    return changed;
}

// Gives a failed colour check a readable value such as "12,200,7".
std::string ProfilePixelText(Color32 pixel) {
    return std::to_string(pixel.r) + "," + std::to_string(pixel.g) + "," + std::to_string(pixel.b);
}

// The introduction and the profile popup drawn off-screen on a phone and on a wide window, with the
// avatar rig rendering the chosen avatar live; pictures kept when SOVI_SCREEN_PICTURES names a folder.
class ProfilePicturesTest : public Tests::PopupFixture, public ::testing::WithParamInterface<ProfileScreenSize> {
protected:
    // gtest constructs the fixture before SetUp and the test body, so the popups are laid out at
    // this size from the start.
    ProfilePicturesTest() { Platform::Engine::Screen::SetResolution(GetParam().width, GetParam().height); }

    void InstallProject(Context& context) override {
        PopupFixture::InstallProject(context);
        context.Register<PlayerInventory>().FromNew().NonLazy();
        context.Register<MonoActionService>().FromInstance(
            &Platform::Engine::GameObject::Instantiate(Platform::Engine::GameObject::CreateTemplate("Mono").AddComponent<MonoActionService>()));
        // The rig is built on a template, and a live copy of it is registered. The service renders
        // the avatar that the pictures show, so it has to exist before a scene does.
        auto& rig = AvatarRenderTextureService::BuildRig(Platform::Engine::GameObject::CreateTemplate("AvatarRig"));
        rig_ = &Platform::Engine::GameObject::Instantiate(rig);
        context.Register<AvatarRenderTextureService>().FromInstance(rig_);
        context.RegisterEvent<AvatarUpdatedEvent>();
        context.RegisterEvent<OpenProfilePopupEvent>();
        context.RegisterEvent<ProfileIntroductionPopupOpenedEvent>();
        context.RegisterEvent<FadeUIEvent>();
    }
    // The scene of one of the two popups.
    void Scene(bool introduction) {
        Resolve<PlayerInventory>().Add<LevelNumberItem>(20, "test");
        auto config = std::make_shared<const ProfileColorConfig>(ProfileColorConfig::Load(Platform::Engine::Application::Current().Content()));
        PopupScene([config, introduction](Context& context) {
            context.Register<ProfileService>().FromNew().NonLazy();
            context.Register<ProfileColorConfigProvider>().FromNew().WithArguments(config).NonLazy();
            // Only one of the two controllers is registered in a scene, so Popup() needs
            // Scene(false) and Introduction() needs Scene(true).
            if (introduction) {
                context.RegisterFactory<ProfileIntroductionPopupView, ProfileIntroductionPopupFactory>(&ProfileIntroductionPopupView::Template())
                    .To<Lanmere::Tandrel::View::IViewSource<IProfileIntroductionPopupView>>();
                context.Register<ProfileIntroductionPopupViewController>().FromNew().NonLazy();
            } else {
                context.RegisterFactory<ProfilePopupView, ProfilePopupFactory>(&ProfilePopupView::Template())
                    .To<Lanmere::Tandrel::View::IViewSource<IProfilePopupView>>();
                context.Register<ProfilePopupViewController>().FromNew().NonLazy();
            }
        });
        // The profile service belongs to the scene, so the name can be set only after PopupScene.
        // Having a name does not keep the introduction from opening.
        Resolve<ProfileService>().SetUsername("Mira");
    }
    // The added 0.5 rounds to whole frames of 0.02 s before the cast cuts the fraction: 0.7 s is
    // 35 frames.
    void Seconds(double seconds) { StepFrames(static_cast<int>(seconds * 50 + 0.5), 0.02); }
    static void Click(Lanmere::Tandrel::View::Button* button) { button->OnPointerClick(Platform::Engine::PointerEventData{}); }
    // The size in the name keeps the runs apart, as in "profile-popup-owl-390x844"; without it the
    // second size would use the same picture names as the first.
    std::shared_ptr<Platform::Engine::RenderTexture> Frame(const std::string& name) {
        return Picture::Render("profile-" + name + "-" + std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height));
    }
    Platform::Engine::Color Shade(int avatar, ProfileColorType type) { return Resolve<ProfileColorConfigProvider>().GetColorWithAvatarIndex(avatar, type); }

    ProfilePopupView* Popup() { return dynamic_cast<ProfilePopupView*>(Resolve<ProfilePopupViewController>().view()); }
    ProfileIntroductionPopupView* Introduction() {
        return dynamic_cast<ProfileIntroductionPopupView*>(Resolve<ProfileIntroductionPopupViewController>().view());
    }
    // A drag of the edit panel by `units` canvas units (negative: down), released at its end.
    void DragPanel(float units) {
        auto* canvas = Popup()->GetGameObject().GetComponentInParent<Platform::Engine::Canvas>();
        // The pointer works in screen pixels, while the drag is given in canvas units. With a
        // scale of 0.5, a drag of -80 units moves the pointer 40 pixels down. This keeps the drag
        // the same for the panel at both window sizes.
        const float scale = canvas != nullptr ? canvas->RootCanvas().ScaleFactor() : 1.0f;
        Platform::Engine::PointerEventData event;
        event.position = {100, 300};
        // The panel measures the drag from where it began, so the begin call comes first and uses
        // the starting position; the drag and its end share the moved one.
        Popup()->OnBeginDragPanel(event);
        event.position.y += units * scale;
        Popup()->OnDragPanel(event);
        Popup()->OnEndDragPanel(event);
    }

    // Whether the part's rectangle lies inside the screen.
    static bool OnScreen(const Platform::Engine::Component* part) {
        const Rect area = Picture::AreaOf(part);
        // Half a pixel of slack on each side absorbs rounding in the layout: on a window 390 wide,
        // a right edge at 390.4 still counts as inside.
        return area.x >= -0.5f && area.y >= -0.5f && area.x + area.width <= static_cast<float>(GetParam().width) + 0.5f &&
               area.y + area.height <= static_cast<float>(GetParam().height) + 0.5f;
    }

    AvatarRenderTextureService* rig_ = nullptr;
};

// The avatar step shows the chosen avatar alive on its tile: its render moves between two frames half a
// second apart, and a pick of the wolf moves the render to the wolf's tile and the page into its
// palette.
TEST_P(ProfilePicturesTest, TheIntroductionsAvatarStepShowsTheChosenAvatarAliveInItsPalette) {
    Scene(true);
    Current().SendEvent(ProfileIntroductionPopupOpenedEvent{}, nullptr);
    Step(0.0);
    ASSERT_NE(Introduction(), nullptr);
    // The name step has to be reached and filled in before the Continue button leads on to the
    // avatars.
    Seconds(ProfileIntroAnimation::NAME_STEP_AT + 0.6);
    Introduction()->NameField()->SetText("Mira");
    Introduction()->ContinueButton()->Button()->OnPointerClick(Platform::Engine::PointerEventData{});
    Seconds(2);
    const auto& tiles = Introduction()->AvatarRow()->AvatarSelectionButtons();
    // Measured after the transition, when the tiles have come to rest. Index 0 is the avatar
    // chosen at first, and 5 is the one picked below.
    const Rect owl = Picture::AreaOf(tiles[0]->renderImage);
    const Rect wolf = Picture::AreaOf(tiles[5]->renderImage);
    // The pixel counts below depend on the tile's area; with an empty rectangle they would say
    // nothing.
    ASSERT_GT(owl.width, 20);
    ASSERT_TRUE(OnScreen(tiles[0]->renderImage));
    EXPECT_TRUE(OnScreen(Introduction()->title)) << "the title stays on a short window";
    EXPECT_TRUE(OnScreen(Introduction()->ContinueButton())) << "and so does the button";

    const auto first = Frame("intro-avatar-owl");
    Seconds(0.5);
    const auto later = Frame("intro-avatar-owl-later");
    // At least a twentieth of the tile must be inked: on a tile of 100 by 100, more than 500
    // pixels.
    EXPECT_GT(Picture::Ink(*first, owl), owl.width * owl.height / 20) << "the owl is drawn on its tile";
    EXPECT_GT(ProfileFramesDiffer(*first, *later, owl), 20) << "and moves";
    // The pixel near the corner shows the page's ground, clear of the content. A tolerance of 4
    // allows for rounding in the rendering.
    EXPECT_TRUE(Picture::Near(Picture::Pixel(*first, {4, 4}), Shade(0, ProfileColorType::Primary5), 4)) << ProfilePixelText(Picture::Pixel(*first, {4, 4}));

    tiles[5]->Button()->OnPointerClick(Platform::Engine::PointerEventData{});
    // Gives the palette time to finish its change, since the ground is compared with the wolf's
    // final colour.
    Seconds(2);
    const auto wolfFirst = Frame("intro-avatar-wolf");
    Seconds(0.5);
    const auto wolfLater = Frame("intro-avatar-wolf-later");
    EXPECT_GT(Picture::Ink(*wolfFirst, wolf), wolf.width * wolf.height / 20) << "the wolf is drawn on its own tile";
    EXPECT_GT(ProfileFramesDiffer(*wolfFirst, *wolfLater, wolf), 20) << "and moves";
    // Only the chosen avatar is animated. A few changed pixels are allowed, while a moving avatar
    // has to change more than 20.
    EXPECT_LT(ProfileFramesDiffer(*wolfFirst, *wolfLater, owl), 5) << "the owl's tile is still";
    EXPECT_TRUE(Picture::Near(Picture::Pixel(*wolfFirst, {4, 4}), Shade(5, ProfileColorType::Primary5), 4))
        << ProfilePixelText(Picture::Pixel(*wolfFirst, {4, 4}));
}

// The popup shows the stored avatar alive in its outline and wears its palette (the page's ground and
// the edit badge); after the wolf is picked and saved, both follow the wolf's.
TEST_P(ProfilePicturesTest, ThePopupsAvatarAndColoursFollowTheSavedAvatar) {
    Scene(false);
    Current().SendEvent(OpenProfilePopupEvent{{}, true}, nullptr);
    Step(0.0);
    ASSERT_NE(Popup(), nullptr);
    Seconds(2);
    // The edit badge takes the palette's Primary50 once the edit panel has been closed.
    Click(Popup()->editProfileButton);
    // Waits until the panel has slid in before it is closed again.
    Seconds(0.7);
    Click(Popup()->closeEditUsernamePanel);
    Seconds(1);
    // Taken with the edit panel closed. The same two rectangles serve the wolf's pictures, which
    // is why the panel is closed again before those are drawn.
    const Rect avatar = Picture::AreaOf(Popup()->avatarImage);
    const Rect badge = Picture::AreaOf(Popup()->editIconImage);
    ASSERT_TRUE(OnScreen(Popup()->avatarImage));
    EXPECT_TRUE(OnScreen(Popup()->avatarOutlineImage)) << "the avatar's outline stays on a short window";
    EXPECT_TRUE(OnScreen(Popup()->closeButton)) << "and so does the close button";
    EXPECT_TRUE(OnScreen(Popup()->footerText));

    const auto owl = Frame("popup-owl");
    Seconds(0.5);
    const auto owlLater = Frame("popup-owl-later");
    EXPECT_GT(Picture::Ink(*owl, avatar), avatar.width * avatar.height / 20) << "the owl is drawn";
    EXPECT_GT(ProfileFramesDiffer(*owl, *owlLater, avatar), 20) << "and moves";
    const Color32 ground = Picture::Pixel(*owl, {4, 4});
    // The middle of the badge carries its colour; the wider tolerance of 8 leaves room for
    // blending there.
    const Color32 badgeMiddle = Picture::Pixel(*owl, Picture::Middle(badge));
    EXPECT_TRUE(Picture::Near(ground, Shade(0, ProfileColorType::Primary5), 4)) << ProfilePixelText(ground);
    EXPECT_TRUE(Picture::Near(badgeMiddle, Shade(0, ProfileColorType::Primary50), 8)) << ProfilePixelText(badgeMiddle);

    // The order matters: the avatar list is reached through the edit panel, the pick only marks
    // the wolf, and the save button stores it. The waits let each panel arrive before the next
    // click.
    Click(Popup()->editProfileButton);
    Seconds(0.7);
    Click(Popup()->editAvatarButton);
    Seconds(0.4);
    Click(Popup()->avatarSelectionSubView->AvatarSelectionButtons()[5]->Button());
    Click(Popup()->avatarSaveButton->Button());
    Seconds(0.4);
    Click(Popup()->closeEditUsernamePanel);
    Seconds(1);
    // An open panel could cover the page, so the test stops here instead of reading the panel's
    // pixels as the page's.
    ASSERT_FALSE(Popup()->IsEditPanelOpen());
    const auto wolf = Frame("popup-wolf");
    Seconds(0.5);
    const auto wolfLater = Frame("popup-wolf-later");
    // Compares the last owl frame with the first wolf frame. The limit is a twentieth of the area,
    // far above the 20 pixels that stand for mere movement, so the owl's own animation should not
    // be enough.
    EXPECT_GT(ProfileFramesDiffer(*owlLater, *wolf, avatar), avatar.width * avatar.height / 20) << "another avatar is drawn";
    EXPECT_GT(ProfileFramesDiffer(*wolf, *wolfLater, avatar), 20) << "and moves";
    const Color32 wolfGround = Picture::Pixel(*wolf, {4, 4});
    // Reads the same spot as for the owl, so a difference comes from the palette and not from the
    // place.
    const Color32 wolfBadge = Picture::Pixel(*wolf, Picture::Middle(badge));
    EXPECT_TRUE(Picture::Near(wolfGround, Shade(5, ProfileColorType::Primary5), 4)) << ProfilePixelText(wolfGround);
    EXPECT_TRUE(Picture::Near(wolfBadge, Shade(5, ProfileColorType::Primary50), 8)) << ProfilePixelText(wolfBadge);
}

// A release 80 below the open position leaves the sheet where it was open; one of 130 takes it off the
// screen.
TEST_P(ProfilePicturesTest, TheEditPanelStaysAfterAShortDragAndLeavesAfterALongOne) {
    Scene(false);
    Current().SendEvent(OpenProfilePopupEvent{{}, true}, nullptr);
    Step(0.0);
    ASSERT_NE(Popup(), nullptr);
    Seconds(2);
    Click(Popup()->editProfileButton);
    Seconds(0.7);
    // The resting place of the open sheet, against which the return after the short drag is
    // measured.
    const Rect open = Picture::AreaOf(Popup()->editPanelBgImage);
    const auto before = Frame("edit-panel-open");

    DragPanel(-80);
    Seconds(0.5);
    const auto sprung = Frame("edit-panel-release-80");
    const Rect afterShort = Picture::AreaOf(Popup()->editPanelBgImage);
    // y grows upwards, so y + height is the sheet's top edge, the one that moves down when it is
    // dragged.
    EXPECT_NEAR(afterShort.y + afterShort.height, open.y + open.height, 1) << "back at its open place";
    // The top edge must lie within the window, with sheet below it and page above it; otherwise
    // the two bands would not show what they are compared for.
    EXPECT_GT(afterShort.y + afterShort.height, 100);
    EXPECT_LT(afterShort.y + afterShort.height, GetParam().height);
    // A band just under the sheet's top edge, clear of the slide handle: the sheet is drawn there in
    // both frames, and the page above it is the same.
    const float top = open.y + open.height;
    // With the top at 500, this band covers 460 to 490 and the one above it 510 to 540. Sideways
    // both start at 60% of the sheet's width and cover 30% of it.
    const Rect band{open.x + open.width * 0.6f, top - 40, open.width * 0.3f, 30};
    const Rect above{open.x + open.width * 0.6f, top + 10, open.width * 0.3f, 30};
    // Fewer than 5 changed pixels in both bands mean that the sheet has neither sunk nor risen and
    // that the page looks the same.
    EXPECT_LT(ProfileFramesDiffer(*before, *sprung, band), 5);
    EXPECT_LT(ProfileFramesDiffer(*before, *sprung, above), 5);

    DragPanel(-130);
    // Leaves time for the sheet to slide out before the panel is asked whether it is open and the
    // picture is taken.
    Seconds(0.8);
    ASSERT_FALSE(Popup()->IsEditPanelOpen());
    const auto closed = Frame("edit-panel-release-130");
    // The threshold drops from 30 to 12, so that a page close in colour to the sheet still counts
    // as changed. More than a quarter of the band has to differ.
    EXPECT_GT(ProfileFramesDiffer(*sprung, *closed, band, 12), static_cast<int>(band.width * band.height / 4)) << "the sheet has gone";
}

// Each picture test runs once per size: an upright phone and a wide window of less height, where
// parts could be pushed off the screen.
INSTANTIATE_TEST_SUITE_P(Screens, ProfilePicturesTest, ::testing::Values(ProfileScreenSize{390, 844}, ProfileScreenSize{1280, 800}));

}  // namespace
}  // namespace Game
