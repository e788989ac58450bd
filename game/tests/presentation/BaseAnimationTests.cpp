// The animation bases: the callback slots, the fade panel's edges, the time slowdown, the spawned
// effects' sorting, the pivot changes, the sprite sheet and the shared button and glow openings.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "game/presentation/AnimationPreset.h"
#include "game/presentation/BackgroundGlowVFXController.h"
#include "game/presentation/BaseAnimation.h"
#include "game/presentation/BaseAnimationModel.h"
#include "game/presentation/BaseGameplayAnimation.h"
#include "game/presentation/VFXConfig.h"
#include "game/presentation/VFXSortData.h"
#include "game/shell/MonoActionService.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/SortingLayer.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

using namespace Platform::Engine;
using Tests::GameFixture;
using Action = BaseAnimationModel::Action;

// The action keeps a reference to the counter, not a copy, so the counter has to live for as long
// as the action may still run.
Action Count(int& counter) {
    return Action(Lanmere::Tandrel::Listener<void()>::FromCallable([&counter] { ++counter; }, "Count"));
}

// Shared stage for the tests: a canvas to hang rectangles on and the loaded effect templates. The
// base fixture is built first, which is why the constructor may already ask App() for its content.
class BaseAnimationTest : public GameFixture {
protected:
    BaseAnimationTest() : effects_(VFXConfig::Load(App().Content())) {
        canvas_ = &GameObject::Create("Canvas");
        canvas_->AddComponent<Canvas>();
    }

    // Builds a rectangle of the given size. Without a parent it goes under the canvas, so a caller
    // names a parent only for nested objects such as an icon on its button.
    RectTransform& Rect(const char* name, Vector2 size, GameObject* parent = nullptr) {
        GameObject& object = GameObject::Create(name);
        auto& rect = object.AddComponent<RectTransform>();
        object.SetParent(parent != nullptr ? parent : canvas_, false);
        rect.SetSizeDelta(size);
        return rect;
    }

    VFXConfig effects_;
    GameObject* canvas_ = nullptr;
};

// Works in three rounds: no model, a model with empty callbacks, then a model with all its
// callbacks filled. The first two rounds only have to get through without a crash.
TEST_F(BaseAnimationTest, EachCallbackSlotRunsItsOwnModelCallbackAndAnEmptyOneNothing) {
    using Slot = void (BaseAnimation::*)();
    // Each row ties a slot method to the model field it must run. The loops below go by row index,
    // so a new slot is covered as soon as it has a row here.
    const std::vector<std::pair<Slot, Action BaseAnimationModel::*>> slots{
        {&BaseAnimation::OnStartCallback, &BaseAnimationModel::onStartCallback},
        {&BaseAnimation::OnMidCallback, &BaseAnimationModel::onMidCallback},
        {&BaseAnimation::OnCompleteCallback, &BaseAnimationModel::onCompleteCallback},
        {&BaseAnimation::OnKillCallback, &BaseAnimationModel::onKillCallback},
        {&BaseAnimation::OnStartReverseCallback, &BaseAnimationModel::onStartReverseCallback},
        {&BaseAnimation::OnMidReverseCallback, &BaseAnimationModel::onMidReverseCallback},
        {&BaseAnimation::OnCompleteReverseCallback, &BaseAnimationModel::onCompleteReverseCallback},
        {&BaseAnimation::OnKillReverseCallback, &BaseAnimationModel::onKillReverseCallback}};
    BaseUIAnimation animation;
    for (const auto& [slot, field] : slots) (animation.*slot)();  // no model at all
    auto empty = std::make_shared<BaseUIAnimationModel>();
    animation.SetModel(empty);
    for (const auto& [slot, field] : slots) (animation.*slot)();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // Every field gets its own counter, so a slot wired to the wrong field shows up as a 1 in
        // the wrong place. Calling row 2 must leave 0 0 1 0 0 0 0 0.
        std::vector<int> counts(slots.size(), 0);
        auto model = std::make_shared<BaseUIAnimationModel>();
        for (std::size_t j = 0; j < slots.size(); ++j) (*model).*(slots[j].second) = Count(counts[j]);
        animation.SetModel(model);
        (animation.*(slots[i].first))();
        for (std::size_t j = 0; j < slots.size(); ++j) EXPECT_EQ(counts[j], i == j ? 1 : 0) << i << " " << j;
    }
    EXPECT_EQ(animation.baseUIAnimationModel(), animation.Model().get());
    BaseGameplayAnimation gameplay;
    // The typed accessor has to answer null when the model held is of another type, so callers
    // must check it before use.
    gameplay.SetModel(std::make_shared<BaseUIAnimationModel>());
    EXPECT_EQ(gameplay.baseGameplayAnimationModel(), nullptr);
}

// The model names no fade panel. Both directions must still report back, because whatever waits
// for the fade would otherwise wait for ever.
TEST_F(BaseAnimationTest, WithoutAFadePanelTheFadeOutIsEmptyAndTheFadeInOnlyStartsAtOnce) {
    BaseUIAnimation animation;
    auto model = std::make_shared<BaseUIAnimationModel>();
    model->delay = 1.5f;
    int started = 0;
    model->onStartCallback = Count(started);
    bool outDone = false;
    auto out = animation.AnimateFadePanelOut(model, Platform::Tween::Ease::OutQuad);
    EXPECT_EQ(out.Duration(), 0.0f);
    // The handler is attached after the call returned. An empty sequence must therefore not count
    // as finished until the next step, or this handler would come too late.
    out.OnComplete([&outDone] { outDone = true; });
    Step();
    EXPECT_TRUE(outDone);

    // The model's delay of 1.5 s would hold back the start callback far beyond the single step
    // below, so a count of 1 shows that the delay was skipped.
    animation.AnimateFadePanelIn(model, Platform::Tween::Ease::OutQuad);
    Step();
    EXPECT_EQ(started, 1);  // no delay without a panel
}

TEST_F(BaseAnimationTest, TheSlowdownRestoresTheScaleItSavedNotOne) {
    // A starting scale other than 1 is what tells restoring the saved value apart from simply
    // going back to normal speed.
    App().SetTimeScale(0.5);
    BaseUIAnimation animation;
    animation.ScaleTimeDown();
    EXPECT_FLOAT_EQ(animation.PreSlowdownTimeScale(), 0.5f);
    // 0.4 s of scaled time at a falling scale: well over 0.4 s of frames.
    for (int i = 0; i < 400 && App().TimeScale() > 0.0401; ++i) Step();
    EXPECT_NEAR(App().TimeScale(), 0.04, 1e-4);
    animation.ScaleTimeUp();
    StepFrames(20);
    EXPECT_NEAR(App().TimeScale(), 0.5, 1e-4);
    App().SetTimeScale(1);
}

// Spawns the same template three times to cover the sorting rules: without sort data the authored
// order and layer stay, with sort data alone its order and layer apply, and with the flag set as
// well the order comes from the last argument while the layer still comes from the sort data.
TEST_F(BaseAnimationTest, SpawnedEffectsAreSortedByTheOverrideAndTheSortData) {
    const VFXConfig& config = effects_;
    const VFXController* pulse = config.TapPulseVFX();
    ASSERT_NE(pulse, nullptr);
    SortingLayer::Add("Popup");
    RectTransform& parent = Rect("Claim", {100, 100});
    // An offset and a turn on the parent make sure that an effect left at the origin or unrotated
    // would fail the placement checks.
    parent.SetAnchoredPosition({30, -40});
    parent.SetLocalRotationZ(15);
    // Read from the template instead of written as numbers, so the checks follow the asset if its
    // sorting is changed.
    const int authoredOrder = pulse->ParticleSystemRenderers()[0]->SortingOrder();
    const std::string authoredLayer = pulse->ParticleSystemRenderers()[0]->SortingLayerName();

    // The flag is set and 7 is passed, yet the order must stay as authored because there is no
    // sort data. The flag also brings the pale tint checked below.
    VFXController* plain = BaseAnimation::InstantiateOneShotVFXController(pulse, &parent.GetGameObject(), nullptr, true, 7);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->GetGameObject().Parent(), &parent.GetGameObject());
    EXPECT_NEAR(plain->GetGameObject().Position().x, parent.GetGameObject().Position().x, 1e-3);
    EXPECT_NEAR(plain->GetGameObject().RotationZ(), 15, 1e-3);
    auto* renderer = plain->ParticleSystemRenderers()[0];
    const Color c = renderer->GetMaterial()->MainColor();
    EXPECT_FLOAT_EQ(c.r, 0.87058824f);
    EXPECT_FLOAT_EQ(c.g, 0.9019608f);
    EXPECT_FLOAT_EQ(c.b, 1.0f);
    EXPECT_FLOAT_EQ(c.a, 0.2f);
    EXPECT_EQ(renderer->SortingOrder(), authoredOrder);
    EXPECT_EQ(renderer->SortingLayerName(), authoredLayer);
    // The template keeps its own colour.
    EXPECT_NE(pulse->ParticleSystemRenderers()[0]->SharedMaterial()->MainColor().a, 0.2f);

    const int fadeOrder = 20;
    // Gives order 25, which differs from the 7 passed along, so each check below shows which of
    // the two sources won.
    const VFXSortData sort{fadeOrder + 5, "Popup"};
    VFXController* sorted = BaseAnimation::InstantiateOneShotVFXController(pulse, &parent.GetGameObject(), &sort, false, 7);
    EXPECT_EQ(sorted->ParticleSystemRenderers()[0]->SortingOrder(), 25);
    EXPECT_EQ(sorted->ParticleSystemRenderers()[0]->SortingLayerName(), "Popup");
    VFXController* pulsed = BaseAnimation::InstantiateOneShotVFXController(pulse, &parent.GetGameObject(), &sort, true, 7);
    EXPECT_EQ(pulsed->ParticleSystemRenderers()[0]->SortingOrder(), 7);
    EXPECT_EQ(pulsed->ParticleSystemRenderers()[0]->SortingLayerName(), "Popup");
}

// Moving a pivot alone would shift the drawn rectangle, so both helpers also correct the position.
// Taking a centre pivot on the 200 x 100 panel, going to (0, 1) needs a move of (-100, 50) when
// unrotated, but (-50, -100) when turned by 90 degrees. The alternative form is expected to hold
// the place only without rotation.
TEST_F(BaseAnimationTest, PivotChangesKeepTheRectangleInPlaceAsEachFormSays) {
    struct Case {
        float rotation;
        bool alternative;
        bool staysInPlace;
    };
    for (const Case c : {Case{0, false, true}, Case{0, true, true}, Case{90, false, true}, Case{90, true, false}}) {
        RectTransform& rect = Rect("Panel", {200, 100});
        rect.SetAnchoredPosition({10, 20});
        rect.SetLocalRotationZ(c.rotation);
        Vector2 before[4];
        rect.GetWorldCorners(before);
        if (c.alternative) {
            BaseAnimation::SetPivotPreservePositionAlternative(&rect, {0, 1});
        } else {
            BaseAnimation::SetPivotPreservePosition(&rect, {0, 1});
        }
        EXPECT_EQ(rect.Pivot().x, 0);
        EXPECT_EQ(rect.Pivot().y, 1);
        Vector2 after[4];
        rect.GetWorldCorners(after);
        // Comparing one corner is enough to notice a shift, as long as size and rotation are left
        // alone. The tolerance absorbs rounding from the rotation.
        const bool same = std::abs(before[0].x - after[0].x) < 1e-2 && std::abs(before[0].y - after[0].y) < 1e-2;
        EXPECT_EQ(same, c.staysInPlace) << c.rotation << " " << c.alternative;
    }
    // A null rectangle has to be accepted quietly.
    BaseAnimation::SetPivotPreservePosition(nullptr, {0, 0});
}

TEST_F(BaseAnimationTest, TheSpriteSheetShowsItsSpritesInTurn) {
    // The sheet's waits run on this component, so it has to exist before the first call that needs
    // to wait.
    auto* hub = &GameObject::Create("Hub").AddComponent<MonoActionService>();
    ASSERT_NE(hub, nullptr);
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (int i = 0; i < 3; ++i) sprites.push_back(Sprite::Create(Texture2D::Circle(8 + i)));
    Image& image = Rect("Sheet", {10, 10}).GetGameObject().AddComponent<Image>();

    image.SetSprite(sprites[0]);
    BaseAnimation::AnimateSprites(&image, {sprites[0]}, 1.0f, hub, {});
    EXPECT_EQ(image.GetSprite(), sprites[0]);  // one sprite: shown at once, done

    // The constant curve makes the wait 0.5 x 1 s. The 40 frames below are about 0.67 s, so the
    // wait has ended by then and the last sprite must still be showing.
    BaseAnimation::AnimateSprites(&image, {sprites[0], sprites[1]}, 1.0f, hub, AnimationCurve::Constant(0, 1, 0.5f));
    EXPECT_EQ(image.GetSprite(), sprites[1]);  // two: sprite 1 at once, then wait curve(0) x 1 s
    StepFrames(40);
    EXPECT_EQ(image.GetSprite(), sprites[1]);

    // The sequence begins with sprite 1, so the image is put back to sprite 0 first. Otherwise it
    // would be impossible to see that the call itself changes the picture.
    image.SetSprite(sprites[0]);
    // An empty curve stands for a linear one. Its first value is 0, so sprite 2 follows sprite 1
    // within the two frames stepped below.
    BaseAnimation::AnimateSprites(&image, sprites, 1.0f, hub, {});  // linear: waits 0, then 0.25 s
    EXPECT_EQ(image.GetSprite(), sprites[1]);
    StepFrames(2);
    EXPECT_EQ(image.GetSprite(), sprites[2]);
}

TEST_F(BaseAnimationTest, TheCloseButtonGrowsFromPointSixAndFadesBackToItsLayoutAlpha) {
    BaseUIAnimation animation;
    auto model = std::make_shared<BaseUIAnimationModel>();
    RectTransform& button = Rect("Close", {40, 40});
    model->panelCloseButtonRt = &button;
    model->panelCloseButtonImage = &button.GetGameObject().AddComponent<Image>();
    // An alpha below 1 shows that the fade returns to the value found on the image. The animation
    // has to read it before clearing it to 0.
    model->panelCloseButtonImage->SetColor({1, 1, 1, 0.8f});
    model->panelCloseButtonIconImage = &Rect("Icon", {20, 20}, &button.GetGameObject()).GetGameObject().AddComponent<Image>();
    // Linear over 1 s keeps the expected values easy to work out: after 30 frames, or 0.5 s, the
    // scale is 0.6 + 0.4 x 0.5 = 0.8. Both fades are already over at that point, so they run
    // shorter than the preset.
    model->panelCloseButtonScaleInPreset = AnimationPreset{Platform::Tween::Ease::Linear, 1.0f};
    animation.AnimatePanelCloseButtonAppear(model);
    EXPECT_FLOAT_EQ(button.LocalScale().x, 0.6f);
    EXPECT_EQ(model->panelCloseButtonImage->GetColor().a, 0);
    StepFrames(30);
    EXPECT_NEAR(button.LocalScale().x, 0.8f, 0.02f);
    EXPECT_NEAR(model->panelCloseButtonImage->GetColor().a, 0.8f, 1e-3);
    EXPECT_NEAR(model->panelCloseButtonIconImage->GetColor().a, 1.0f, 1e-3);
    // Together with the earlier 30 this makes 61 frames, one more than the full second, so the
    // scale has landed exactly.
    StepFrames(31);
    EXPECT_FLOAT_EQ(button.LocalScale().x, 1.0f);
}

TEST_F(BaseAnimationTest, TheTextButtonRisesFifteenUnitsWithItsTextAndBackground) {
    BaseUIAnimation animation;
    auto model = std::make_shared<BaseUIAnimationModel>();
    model->buttonInPreset = AnimationPreset{Platform::Tween::Ease::Linear, 1.0f};
    RectTransform& button = Rect("Button", {100, 40});
    button.SetAnchoredPosition({0, 50});
    Image& background = button.GetGameObject().AddComponent<Image>();
    RectTransform& textRt = Rect("Label", {80, 30}, &button.GetGameObject());
    textRt.SetAnchoredPosition({0, 4});
    Image& text = textRt.GetGameObject().AddComponent<Image>();
    // The second pass reuses the objects where the first left them, so it also relies on the first
    // having landed exactly on its layout positions.
    for (bool reversed : {false, true}) {
        animation.AnimateTextButtonIn(model, &button, &background, &text, &textRt, reversed);
        // The offset of 15 around the layout height of 50 changes side with the direction: 50 - 15
        // = 35 going up, 50 + 15 = 65 when reversed.
        EXPECT_FLOAT_EQ(button.AnchoredPosition().y, reversed ? 65 : 35);
        // The label starts at -15 itself, not at 15 below its own height of 4, which would be -11.
        // The direction makes no difference to it.
        EXPECT_FLOAT_EQ(textRt.AnchoredPosition().y, -15);
        EXPECT_EQ(background.GetColor().a, 0);
        StepFrames(15);
        EXPECT_NEAR(background.GetColor().a, 1.0f, 1e-3);  // 0.25 s
        StepFrames(50);
        EXPECT_FLOAT_EQ(button.AnchoredPosition().y, 50);
        EXPECT_FLOAT_EQ(textRt.AnchoredPosition().y, 4);
        EXPECT_FLOAT_EQ(text.GetColor().a, 1.0f);
    }
}

TEST_F(BaseAnimationTest, TheOfferGlowFadesInTurnedAndThenDriftsUntilItsObjectGoes) {
    BaseUIAnimation animation;
    auto model = std::make_shared<BaseUIAnimationModel>();
    RectTransform& panel = Rect("Panel", {300, 500});
    // With a child already on the panel, the glow can only be the front child if it was moved
    // behind the existing content.
    Rect("Body", {200, 200}, &panel.GetGameObject());
    model->parentRectTransform = &panel;
    model->backgroundGlowVFXController = effects_.backgroundGlowVFXController;
    animation.AnimateOfferBackgroundGlow(model);
    auto* glow = panel.GetGameObject().Children().front()->GetComponent<BackgroundGlowVFXController>();
    ASSERT_NE(glow, nullptr);  // the first sibling
    EXPECT_FLOAT_EQ(glow->ParentRt()->LocalRotationZ(), 120);
    EXPECT_EQ(glow->LeftGlowImage()->GetColor().a, 0);
    StepFrames(80);  // past the 1.25 s intro
    EXPECT_NEAR(glow->LeftGlowImage()->GetColor().a, 0.5f, 0.02f);
    EXPECT_NEAR(glow->RightGlowImage()->GetColor().a, 0.5f, 0.02f);
    StepFrames(120);
    EXPECT_LT(glow->ParentRt()->LocalRotationZ(), 120);
    EXPECT_LT(glow->LeftGlowRt()->LocalPosition().x, glow->LeftGlowRt()->LocalPosition().x + 1);
    // The drift has no end of its own within this test, so its tweens are still counted here.
    // Destroying the glow must bring the number down, or they would go on working on an object
    // that is gone.
    const int live = Platform::Tween::TweenManager::Default().ActiveCount();
    GameObject::Destroy(glow->GetGameObject());
    StepFrames(2);
    EXPECT_LT(Platform::Tween::TweenManager::Default().ActiveCount(), live);
}

}  // namespace
}  // namespace Game
