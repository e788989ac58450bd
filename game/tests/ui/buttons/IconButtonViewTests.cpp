/*
 * Checks the icon button views on their own, without controllers: sizes, colours, press highlight,
 * sprite steps, repeated clicks and the selected state. Make builds a view with its parts, a test
 * adjusts public fields, and InitializeButton then applies the model. Input goes straight to the
 * framework button as pointer events, and StepFrames moves the animations on. Several tests put
 * two view types side by side to show which behaviour belongs to only one of them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/Button.h"
#include "game/animations/ButtonAnimation.h"
#include "game/tests/support/ButtonViewParts.h"
#include "game/tests/support/GameFixture.h"
#include "game/tests/support/RecordedAnimations.h"
#include "game/ui/buttons/AnimatedCircleButtonView.h"
#include "game/ui/buttons/BaseIconButtonModel.h"
#include "game/ui/buttons/CircleButtonView.h"
#include "game/ui/buttons/IconButtonView.h"
#include "game/ui/buttons/RawImagedIconButtonModel.h"
#include "game/ui/buttons/RawImagedIconButtonView.h"
#include "game/ui/buttons/ShuffleButtonView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/PointerEventData.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/RectTransform.h"

namespace Game {
namespace {

using Platform::Engine::Color;
using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::RectTransform;
using Platform::Engine::Sprite;
using Platform::Engine::Vector2;
using Tests::ButtonViewParts::Child;

// Icon button views built in code: a 50 x 50 rectangle with a background image, a fill child, an
// icon child of 20 x 20 and the framework button.
class IconButtonViewsTest : public Tests::GameFixture {
    Tests::RecordedAnimations recordedAnimations_;  // the animation stand-ins' lists fill from here on

protected:
    // Clears the static animation records, so the empty ripple list checked below covers this test
    // alone.
    IconButtonViewsTest() { ButtonAnimation::Reset(); }

    // Adds the fill and icon to what the shared helper builds, before InitializeButton is called.
    // The 50 and 20 sizes differ from each size the circle buttons use (36 and 24, 56 and 28), so
    // an unchanged view can be told from a resized one.
    template <class TView>
    TView& Make() {
        auto& view = Tests::ButtonViewParts::Make<TView>("IconButton", {50, 50});
        GameObject& object = view.GetGameObject();
        view.backgroundColorImage = &Child(object, "Fill").AddComponent<Image>();
        GameObject& icon = Child(object, "Icon");
        view.iconImage = &icon.AddComponent<Image>();
        view.iconImageRectTransform = icon.GetComponent<RectTransform>();
        view.iconImageRectTransform->SetSizeDelta({20, 20});
        return view;
    }
    // Each sprite is a separate object, since the tests compare pointers to tell which one is
    // shown.
    static std::vector<std::shared_ptr<Sprite>> Sprites(int n) {
        std::vector<std::shared_ptr<Sprite>> sprites;
        for (int i = 0; i < n; ++i) sprites.push_back(std::make_shared<Sprite>());
        return sprites;
    }
    // Sends only the pointer-down half; a click is a separate event that the tests send through
    // OnPointerClick.
    static void Press(BaseSoviButtonView& view) { view.Button()->OnPointerDown(Platform::Engine::PointerEventData{}); }
    static void Release(BaseSoviButtonView& view) { view.Button()->OnPointerUp(Platform::Engine::PointerEventData{}); }
};

TEST_F(IconButtonViewsTest, OnlyTheCircleFamilyFollowsItsSizeType) {
    struct Case {
        IconButtonSizeType type;
        float background;
        float icon;
    };
    for (const Case c : {Case{IconButtonSizeType::Small, 36, 24}, Case{IconButtonSizeType::Large, 56, 28}}) {
        auto& circle = Make<CircleButtonView>();
        // Set before InitializeButton, which is where the circle button applies the size to its
        // rectangle and icon.
        circle.sizeType = c.type;
        circle.InitializeButton(BaseButtonModel{});
        EXPECT_EQ(circle.SelfRectTransform()->SizeDelta(), (Vector2{c.background, c.background}));
        EXPECT_EQ(circle.IconImageRectTransform()->SizeDelta(), (Vector2{c.icon, c.icon}));
        EXPECT_EQ(circle.CurrentButtonSizeType(), c.type);
    }
    auto& plain = Make<IconButtonView>();
    plain.sizeType = IconButtonSizeType::Large;
    plain.InitializeButton(BaseButtonModel{});
    // Called directly as well, to show that the plain button keeps its size even when asked to
    // apply the type.
    plain.SetIconAndButtonSize();
    EXPECT_EQ(plain.SelfRectTransform()->SizeDelta(), (Vector2{50, 50}));
    EXPECT_EQ(plain.IconImageRectTransform()->SizeDelta(), (Vector2{20, 20}));
}

TEST_F(IconButtonViewsTest, ThePressHighlightShowsAtTheBackgroundAlphaAndFadesAfterRelease) {
    auto& view = Make<IconButtonView>();
    int presses = 0;
    BaseIconButtonModel model;
    model.OnPress = Lanmere::Tandrel::Listener<void()>::FromCallable([&presses] { ++presses; });
    view.InitializeButton(model);
    // The primary colour's 0.3 alpha is not shown now; it is the level the highlight rises to
    // while pressed. Only the red, green and blue parts take effect at rest.
    view.SetColors({{0.2f, 0.4f, 0.6f, 0.3f}, {1, 1, 1, 1}});
    EXPECT_FLOAT_EQ(view.backgroundImage->GetColor().a, 0);   // invisible at rest
    EXPECT_FLOAT_EQ(view.backgroundImage->GetColor().b, 0.6f);
    EXPECT_EQ(view.iconImage->GetColor(), (Color{1, 1, 1, 1}));

    Press(view);
    EXPECT_EQ(presses, 1);
    // 5 frames of 0.05 s are 0.25 s, enough for the highlight to reach its full 0.3.
    StepFrames(5, 0.05);
    EXPECT_NEAR(view.backgroundImage->GetColor().a, 0.3f, 1e-4f);
    Release(view);
    StepFrames(3, 0.05);   // 0.15 s: the release waits 0.2 s
    EXPECT_NEAR(view.backgroundImage->GetColor().a, 0.3f, 1e-4f);
    StepFrames(6, 0.05);   // 0.45 s: gone
    EXPECT_FLOAT_EQ(view.backgroundImage->GetColor().a, 0);

    // A disabled button ignores the press completely: no highlight, and the counter stays at 1
    // from the first press.
    view.DisableButton();
    Press(view);
    StepFrames(5, 0.05);
    EXPECT_FLOAT_EQ(view.backgroundImage->GetColor().a, 0);
    EXPECT_EQ(presses, 1);
    // Covers the earlier press too: the plain icon button answers with the highlight and never
    // with a ripple.
    EXPECT_TRUE(ButtonAnimation::Ripples().empty());
}

TEST_F(IconButtonViewsTest, SpriteStepsEndOnTheFirstSpriteOrForwardOnTheLast) {
    auto& plain = Make<IconButtonView>();
    auto& animated = Make<AnimatedCircleButtonView>();
    const auto sprites = Sprites(2);
    // Starting from no sprite makes any sprite set by the animation visible in the checks.
    for (BaseIconButtonView* view : {static_cast<BaseIconButtonView*>(&plain), static_cast<BaseIconButtonView*>(&animated)})
        view->iconImage->SetSprite(nullptr);

    plain.subSprites = sprites;
    animated.subSprites = sprites;
    plain.AnimateButton(1.0f);   // without multipleSprite: nothing
    // The third argument chooses the direction of the animated button: true runs forward to the
    // last sprite, false runs back to the first.
    animated.AnimateButton(1.0f, {}, true);
    StepFrames(3);
    EXPECT_EQ(plain.iconImage->GetSprite(), nullptr);
    EXPECT_EQ(animated.iconImage->GetSprite(), nullptr);

    plain.multipleSprite = true;
    animated.multipleSprite = true;
    // The first change happens within the call itself, so the sprite is checked before a frame is
    // stepped.
    plain.AnimateButton(1.0f);
    animated.AnimateButton(1.0f, {}, true);
    EXPECT_EQ(plain.iconImage->GetSprite(), sprites[1]);
    EXPECT_EQ(animated.iconImage->GetSprite(), sprites[1]);
    // The two now part: the plain button has gone back to sprite 0, while the forward run stays on
    // sprite 1, the last of two.
    StepFrames(2);   // the linear curve's first step lasts no time
    EXPECT_EQ(plain.iconImage->GetSprite(), sprites[0]);
    EXPECT_EQ(animated.iconImage->GetSprite(), sprites[1]);

    const auto three = Sprites(3);
    animated.subSprites = three;
    // Backwards through three sprites, the call shows index 3 - 1 - 1 = 1 at once, and two frames
    // later index 3 - 1 - 2 = 0.
    animated.AnimateButton(1.0f, {}, false);
    EXPECT_EQ(animated.iconImage->GetSprite(), three[1]);
    StepFrames(2);
    EXPECT_EQ(animated.iconImage->GetSprite(), three[0]);   // sprite n - 1 - 2, held 0.25 s
    // Many more frames show that the run has ended and does not start over from the last sprite.
    StepFrames(40);
    EXPECT_EQ(animated.iconImage->GetSprite(), three[0]);
}

TEST_F(IconButtonViewsTest, TheAnimatedCircleButtonTakesItsColoursAndShowsItsLastSpriteStatus) {
    auto& view = Make<AnimatedCircleButtonView>();
    view.activeSprite = std::make_shared<Sprite>();
    view.inactiveSprite = std::make_shared<Sprite>();
    BaseIconButtonModel model;
    // The first colour goes to the fill and the second to the icon, straight from the model with
    // no SetColors call.
    model.ButtonColorData = {{0, 0, 1, 1}, {1, 0, 0, 1}};
    view.InitializeButton(model);
    EXPECT_EQ(view.backgroundColorImage->GetColor(), (Color{0, 0, 1, 1}));
    EXPECT_EQ(view.iconImage->GetColor(), (Color{1, 0, 0, 1}));
    view.SetSpriteStatus(true);
    EXPECT_EQ(view.iconImage->GetSprite(), view.activeSprite);
    view.SetSpriteStatus(false);
    EXPECT_EQ(view.iconImage->GetSprite(), view.inactiveSprite);
    view.SetMultipleClickWait(0.5f);
    EXPECT_FLOAT_EQ(view.MultipleClickWait(), 0.5f);
}

TEST_F(IconButtonViewsTest, TheShuffleButtonTakesRepeatedClicks) {
    auto& view = Make<ShuffleButtonView>();
    int clicks = 0;
    BaseIconButtonModel model;
    model.OnClick = Lanmere::Tandrel::Listener<void()>::FromCallable([&clicks] { ++clicks; });
    view.InitializeButton(model);
    // No frame passes between the two clicks, so they count as quick repeats.
    view.Button()->OnPointerClick(Platform::Engine::PointerEventData{});
    view.Button()->OnPointerClick(Platform::Engine::PointerEventData{});
    EXPECT_EQ(clicks, 2);
    // The same model is used again, so the counter goes on from 2. The plain button lets the first
    // click through and drops the second, which gives 3 and not 4.
    auto& guarded = Make<IconButtonView>();
    guarded.InitializeButton(model);
    guarded.Button()->OnPointerClick(Platform::Engine::PointerEventData{});
    guarded.Button()->OnPointerClick(Platform::Engine::PointerEventData{});
    EXPECT_EQ(clicks, 3);
}

TEST_F(IconButtonViewsTest, AnAvatarTileShowsItsPictureOnlyWhenSelectedAndTakesEveryTap) {
    auto& view = Make<RawImagedIconButtonView>();
    GameObject& object = view.GetGameObject();
    view.renderImage = &Child(object, "Picture").AddComponent<Platform::Engine::RawImage>();
    view.selectionHaloImage = &Child(object, "Halo").AddComponent<Image>();
    view.selectionBackgroundImage = &Child(object, "Selection").AddComponent<Image>();
    view.selectionCheckmarkImage = &Child(object, "Check").AddComponent<Image>();
    view.overlayMaterial = std::make_shared<Platform::Engine::Material>("Overlay");
    int clicks = 0;
    RawImagedIconButtonModel model;
    model.OnClick = Lanmere::Tandrel::Listener<void()>::FromCallable([&clicks] { ++clicks; });
    model.ColorData.primaryColor = {0.2f, 0.9f, 0.4f, 1};
    model.ColorData.secondaryColor = {0.1f, 0.1f, 0.1f, 1};
    // The selected state is part of the model, so InitializeButton must already show the picture
    // in place of the icon.
    model.isSelected = true;
    view.InitializeButton(model);
    EXPECT_TRUE(view.renderImage->GetGameObject().ActiveSelf());
    EXPECT_TRUE(view.selectionCheckmarkImage->GetGameObject().ActiveSelf());
    EXPECT_FALSE(view.iconImage->GetGameObject().ActiveSelf());
    EXPECT_EQ(view.SelectionHaloImage()->GetMaterial(), nullptr);   // the default UI material
    EXPECT_EQ(view.selectionBackgroundImage->GetColor(), (Color{0.2f, 0.9f, 0.4f, 1}));
    // The halo stays white while selected; the primary colour goes to the selection background
    // only.
    EXPECT_EQ(view.SelectionHaloImage()->GetColor(), (Color{1, 1, 1, 1}));
    // Despite the separate checkmark image, the rectangle handed out is that of the selection
    // background.
    EXPECT_EQ(view.SelectionTickRt(), view.selectionBackgroundImage->GetGameObject().GetComponent<RectTransform>());

    // Picture and icon change places, and the halo takes the overlay material that it leaves off
    // while selected.
    view.SetSelectedState(false);
    EXPECT_FALSE(view.renderImage->GetGameObject().ActiveSelf());
    EXPECT_FALSE(view.selectionBackgroundImage->GetGameObject().ActiveSelf());
    EXPECT_TRUE(view.iconImage->GetGameObject().ActiveSelf());
    EXPECT_EQ(view.SelectionHaloImage()->GetMaterial(), view.overlayMaterial);

    // With a guard like that of the plain icon button, these three clicks in one frame would count
    // as 1.
    for (int tap = 0; tap < 3; ++tap) view.Button()->OnPointerClick(Platform::Engine::PointerEventData{});
    EXPECT_EQ(clicks, 3);   // no guard: a selected tile's tap runs again
}

}  // namespace
}  // namespace Game
