// The buttons' feedback: the ripple's ring on its own material, the invalid press's shake, the hint
// count's three ways of rolling, the badge change, the shine, the cost intro, the badge pop and the
// koi collection button's intro.
#include <gtest/gtest.h>

#include <string>

#include "framework/listeners/Listener.h"
#include "game/animations/BadgeAnimation.h"
#include "game/animations/ButtonAnimation.h"
#include "game/animations/KoiCollectionButtonIntroAnimation.h"
#include "game/animations/KoiCollectionButtonIntroAnimationModel.h"
#include "game/shell/events/ConsumableSource.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tests/support/OffscreenFrame.h"
#include "platform/tween/Sequence.h"

namespace Game {
namespace {

using namespace Platform::Engine;
using Platform::Engine::Tests::MakeImage;
using Platform::Engine::Tests::MakeUiObject;

// Builds a canvas holding one button with a badge, its count text and its icon, then drives the
// ripple, invalid press, badge, shine, cost and koi animations on them and checks them at chosen
// moments. Each test fills a model, starts an animation, and uses StepTo to walk the frames to an
// absolute time before it reads scales, positions and colours. All times share the elapsed_ clock,
// so a direct Step has to be added to it by hand where later StepTo times matter. The count tests
// run one body over a table of expected times.
class ButtonAnimationTest : public Tests::GameFixture {
protected:
    ButtonAnimationTest() {
        canvas_ = &GameObject::Create("Canvas");
        canvas_->AddComponent<RectTransform>().SetSizeDelta({400, 400});
        canvas_->AddComponent<Canvas>();
        button_ = &MakeImage(*canvas_, {100, 100, 80, 80}, {0.2f, 0.3f, 0.9f, 1});
        badge_ = &MakeImage(button_->GetGameObject(), {60, 60, 24, 24}, {0.9f, 0.1f, 0.1f, 1});
        GameObject& countObject = MakeUiObject(badge_->GetGameObject(), {0, 0, 24, 24}, "Count");
        count_ = &countObject.AddComponent<Text>();
        count_->SetText("4");
        // Starts at half alpha so that both the copy's full alpha at the beginning and the count's
        // full alpha at the end differ from the starting value and show that the animation set
        // them.
        count_->SetColor({1, 1, 1, 0.5f});
        icon_ = &MakeImage(badge_->GetGameObject(), {0, 0, 24, 24}, {1, 1, 1, 1});
    }

    // Points the badge's parts at the fixture's own objects. The count text still reads "4", the
    // new count, while the previous text goes in separately and decides what the old-count copy
    // shows and which way the count rolls.
    ButtonAnimationModel BadgeModel(std::string previous) {
        ButtonAnimationModel model;
        model.buttonRt = button_->GetRectTransform();
        model.badgeRt = badge_->GetRectTransform();
        model.badgeImage = badge_;
        model.badgeText = count_;
        model.badgeTextRt = count_->GetRectTransform();
        model.badgeIcon = icon_;
        model.previousBadgeText = std::move(previous);
        return model;
    }

    void StepTo(double seconds) {
        // The target is a time since the fixture began, not a length, so a target already passed
        // runs no frames. The small tolerance absorbs the rounding of repeated additions of 0.005;
        // without it a sum just short of 0.5 would cost a 101st step and shift every later check
        // by 5 ms.
        while (elapsed_ + 1e-6 < seconds) {
            Step(0.005);
            elapsed_ += 0.005;
        }
    }

    // The copy of the count text made under the badge (the badge's last text child).
    Text* CountCopy() {
        Text* copy = nullptr;
        for (Text* text : badge_->GetGameObject().GetComponentsInChildren<Text>(true))
            if (text != count_) copy = text;
        // Null when the badge holds no text but the count, which is why callers assert on it
        // before use.
        return copy;
    }

    GameObject* canvas_ = nullptr;
    Image* button_ = nullptr;
    Image* badge_ = nullptr;
    Text* count_ = nullptr;
    Image* icon_ = nullptr;
    double elapsed_ = 0;
};

TEST_F(ButtonAnimationTest, TheRippleThinsItsOwnRingGrowsFadesAndGoesAt1Point5Seconds) {
    GameObject& ripple = ButtonAnimation::MakeRippleTemplate();
    // Kept to compare with the ring's material later: the ring thins while this one must stay at
    // 1, or the next ripple made from the template would start already thinned.
    const auto shared = ripple.GetComponent<Image>()->GetMaterial();
    ButtonAnimationModel model;
    model.buttonRippleVFX = &ripple;
    model.vfxObjectParent = &button_->GetGameObject();
    model.buttonRipplePosition = {12, -7};
    model.rippleAnimationColor = {1, 1, 1, 0.8f};
    ButtonAnimation::AnimateButtonRipple(model);

    const auto copies = button_->GetGameObject().GetComponentsInChildren<Image>(true);
    Image* ring = nullptr;
    // The new ring is recognised by elimination, as the one image under the button that the
    // fixture did not make.
    for (Image* image : copies)
        if (image != button_ && image != badge_ && image != icon_) ring = image;
    ASSERT_NE(ring, nullptr);
    // Holds a reference that turns false once the ring is destroyed, since the raw pointer could
    // not be tested after that.
    const ObjectRef<Image> ringRef(ring);
    EXPECT_EQ(ring->GetRectTransform()->AnchoredPosition(), (Vector2{12, -7}));
    ASSERT_NE(ring->GetMaterial(), nullptr);
    EXPECT_NE(ring->GetMaterial(), shared) << "its own material copy";

    StepTo(0.39);
    EXPECT_FLOAT_EQ(ring->GetMaterial()->GetFloat(ButtonAnimation::BORDER_WIDTH), 1.0f);
    StepTo(0.5);
    // The ring grows from 1 to 7 over the first second, and an in-out sine is exactly half way at
    // half its time: (1 + 7) / 2 = 4.
    EXPECT_NEAR(ring->GetRectTransform()->LocalScale().x, 4.0f, 0.05f) << "half way on the in-out sine";
    // The border holds at 1 until 0.4 s and then thins to 0 over 0.6 s, so at 0.5 s it has lost
    // 0.1 / 0.6 and stands near 0.833.
    EXPECT_NEAR(ring->GetMaterial()->GetFloat(ButtonAnimation::BORDER_WIDTH), 1 - 0.1f / 0.6f, 0.02f);
    EXPECT_FLOAT_EQ(shared->GetFloat(ButtonAnimation::BORDER_WIDTH), 1.0f) << "the template's ring untouched";
    StepTo(1.0);
    EXPECT_NEAR(ring->GetMaterial()->GetFloat(ButtonAnimation::BORDER_WIDTH), 0.0f, 0.001f);
    EXPECT_NEAR(ring->GetRectTransform()->LocalScale().x, 7.0f, 0.001f);
    StepTo(1.49);
    EXPECT_TRUE(ringRef);
    StepTo(1.51);
    EXPECT_FALSE(ringRef) << "destroyed at 1.5 s";
}

TEST_F(ButtonAnimationTest, AKilledRippleTakesItsRingWithIt) {
    ButtonAnimationModel model;
    model.buttonRippleVFX = &ButtonAnimation::MakeRippleTemplate();
    model.vfxObjectParent = &button_->GetGameObject();
    // Counted before the ripple starts, so that an equal count after the kill means the ring has
    // gone and nothing else went with it.
    const std::size_t before = button_->GetGameObject().GetComponentsInChildren<Image>(true).size();
    auto sequence = ButtonAnimation::AnimateButtonRipple(model);
    StepTo(0.2);
    sequence.Kill();
    // One frame passes after the kill before the images are counted again, so the ring need only
    // be gone by the end of that frame.
    Step(0.01);
    EXPECT_EQ(button_->GetGameObject().GetComponentsInChildren<Image>(true).size(), before);
}

// The press has three separate lengths: the sideways shake is back at 0 by 0.41 s, the tilt
// settles by 0.73 s, and the pulse copy lives on to 2.22 s.
TEST_F(ButtonAnimationTest, AnInvalidPressShakesBackByItsTimesAndRemovesThePulseAt2Point22) {
    GameObject& pulse = GameObject::CreateTemplate("Pulse");
    pulse.AddComponent<RectTransform>();
    // The shaken icon sits centred on its button.
    Image& icon = MakeImage(button_->GetGameObject(), {0, 0, 40, 40}, {1, 1, 1, 1});
    // With anchors and pivot at the centre, the rest position is (0, 0), so the x values below
    // read directly as the shake's offset.
    icon.GetRectTransform()->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    icon.GetRectTransform()->SetPivot({0.5f, 0.5f});
    icon.GetRectTransform()->SetAnchoredPosition({0, 0});
    ButtonAnimationModel model;
    model.buttonRt = icon.GetRectTransform();
    model.buttonPulseParticle = &pulse;
    ButtonAnimation::AnimateInvalidButtonPulse(model);
    RectTransform* copy = nullptr;
    // The pulse is copied under the shaken icon, and the search goes by part of the name because
    // the copy need not be called exactly what the template is.
    for (RectTransform* rect : icon.GetGameObject().GetComponentsInChildren<RectTransform>(true))
        if (rect->GetGameObject().Name().find("Pulse") != std::string::npos) copy = rect;
    ASSERT_NE(copy, nullptr);
    const ObjectRef<RectTransform> copyRef(copy);
    EXPECT_EQ(copy->AnchoredPosition(), (Vector2{0, 0}));

    RectTransform& rect = *model.buttonRt;
    StepTo(0.05);
    EXPECT_EQ(rect.Pivot(), (Vector2{0.5f, 0})) << "it tilts about its foot";
    EXPECT_NEAR(rect.AnchoredPosition().x, 3.0f, 0.01f);
    StepTo(0.2);
    EXPECT_LT(rect.AnchoredPosition().x, 0.0f);
    StepTo(0.41);
    EXPECT_NEAR(rect.AnchoredPosition().x, 0.0f, 0.01f);
    // The icon is back in place but still tilted here, which shows that the rotation runs on after
    // the position has finished.
    EXPECT_GT(std::abs(rect.LocalRotationZ()), 0.01f);
    StepTo(0.73);
    EXPECT_NEAR(rect.LocalRotationZ(), 0.0f, 0.001f);
    StepTo(2.2);
    EXPECT_TRUE(copyRef);
    StepTo(2.24);
    EXPECT_FALSE(copyRef);
}

// A count rising: from "0" or not, for extra words or not.
struct CountCase {
    const char* previous;
    // Chooses the source passed to the animation: extra words when true, an in-game reward when
    // false. The first kind skips the wait before the badge and the counts move.
    bool extraWord;
    float popAt;        // when the badge starts to grow again (-1: it is never hidden)
    float newCountAt;   // when the count text starts to rise from -22
    // The whole sequence's length, which in each row is newCountAt plus the 0.4 s the new count
    // takes to rise: 2.5 + 0.4 = 2.9, or 0.35 + 0.4 = 0.75.
    float duration;
    // What the copy of the old count reads at the start. It is empty for a previous "0", so a zero
    // is never seen leaving.
    const char* copyText;
};
class HintCountTest : public ButtonAnimationTest, public testing::WithParamInterface<CountCase> {};

// Checks just before and just after each moment in the row, so a change that comes early fails as
// surely as one that comes late.
TEST_P(HintCountTest, TheBadgeAndTheCountsMoveAtTheirTimes) {
    const CountCase c = GetParam();
    const int source = static_cast<int>(c.extraWord ? ConsumableSource::ExtraWord : ConsumableSource::InGameRewarded);
    auto sequence = ButtonAnimation::AnimateButtonBadgeCount(BadgeModel(c.previous), source, {});
    EXPECT_NEAR(sequence.Duration(), c.duration, 0.001f);
    Text* copy = CountCopy();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetText(), c.copyText);
    EXPECT_FLOAT_EQ(copy->GetColor().a, 1.0f) << "the old count shows at full alpha";
    EXPECT_EQ(copy->GetRectTransform()->AnchoredPosition(), (Vector2{0, 0}));

    // A first step of only 1 ms puts the starting values in place while hardly moving the count in
    // the row whose rise begins at 0. Step does not touch elapsed_, so the clock is set by hand to
    // match.
    Step(0.001);
    elapsed_ = 0.001;
    EXPECT_NEAR(count_->GetRectTransform()->AnchoredPosition().y, -22.0f, 0.01f);
    if (c.popAt < 0) {
        EXPECT_FLOAT_EQ(badge_->GetRectTransform()->LocalScale().x, 1.0f) << "the badge stays";
    } else {
        // When the badge pops at 0 there is no earlier moment at which it could be found hidden,
        // so that row goes straight to the check that it is growing.
        if (c.popAt > 0.01f) {
            StepTo(c.popAt - 0.01);
            EXPECT_FLOAT_EQ(badge_->GetRectTransform()->LocalScale().x, 0.0f);
            EXPECT_FLOAT_EQ(badge_->GetColor().a, 0.0f);
        }
        StepTo(c.popAt + 0.02);
        EXPECT_GT(badge_->GetRectTransform()->LocalScale().x, 0.0f);
    }
    // Skipped for the row whose count rises at once, for the same reason as the badge's check
    // above.
    if (c.newCountAt > 0.01f) {
        StepTo(c.newCountAt - 0.01);
        EXPECT_FLOAT_EQ(count_->GetRectTransform()->AnchoredPosition().y, -22.0f);
    }
    StepTo(c.newCountAt + 0.02);
    EXPECT_GT(count_->GetRectTransform()->AnchoredPosition().y, -22.0f);
    StepTo(c.duration + 0.02);
    EXPECT_NEAR(count_->GetRectTransform()->AnchoredPosition().y, 0.0f, 0.001f);
    EXPECT_FLOAT_EQ(count_->GetColor().a, 1.0f);
    EXPECT_FLOAT_EQ(badge_->GetRectTransform()->LocalScale().x, 1.0f);
    ASSERT_NE(CountCopy(), nullptr) << "the copy stays under the badge";
    // Transparent once the old count has left; from "0" it never shows a count.
    if (std::string(c.previous) != "0") {
        EXPECT_FLOAT_EQ(CountCopy()->GetColor().a, 0.0f);
    }
}

// In the rows that shine, the badge returns at 0.45 s, the old count leaves at 2.15 s, and the new
// one follows 0.35 s later at 2.5 s. For extra words over a non-zero count the new count also
// comes at 0.35 s, but with no shine or hidden badge before it.
INSTANTIATE_TEST_SUITE_P(
    Cases, HintCountTest,
    testing::Values(CountCase{"0", false, 0.45f, 0.5985f, 0.9985f, ""},   // from zero
                    CountCase{"0", true, 0.0f, 0.0f, 0.4f, ""},           // from zero, extra words: at once
                    CountCase{"3", false, 0.45f, 2.5f, 2.9f, "3"},        // badge hidden, shine, old out at 2.15
                    CountCase{"3", true, -1, 0.35f, 0.75f, "3"},          // only the counts roll
                    CountCase{"", false, 0.45f, 2.5f, 2.9f, ""}));        // empty is not "0"

// The Admin source follows the same timing as an in-game reward: the badge pops and the glow
// starts at 0.45 s, and the old count leaves at 2.15 s.
TEST_F(ButtonAnimationTest, AFromNonZeroCountShinesAndTheOldCountLeavesAt2Point15) {
    HintButtonShineAnimationModel shine;
    Image& glow = MakeImage(*canvas_, {0, 0, 10, 10}, {1, 1, 1, 0});
    shine.glowBorderImg = &glow;
    ButtonAnimation::AnimateButtonBadgeCount(BadgeModel("3"), static_cast<int>(ConsumableSource::Admin), shine);
    Text* copy = CountCopy();
    ASSERT_NE(copy, nullptr);
    StepTo(0.44);
    EXPECT_FLOAT_EQ(glow.GetColor().a, 0.0f);
    StepTo(0.45 + 0.5);
    EXPECT_NEAR(glow.GetColor().a, 0.75f, 0.01f) << "the shine lit with the pop";
    StepTo(2.14);
    EXPECT_NEAR(copy->GetRectTransform()->LocalPosition().y, 0.0f, 0.01f);
    // The old count takes 0.35 s to move up 5 units and fade, which ends at 2.5 s, just as the new
    // count starts to rise; the extra 0.01 s steps past that end.
    StepTo(2.15 + 0.35 + 0.01);
    EXPECT_NEAR(copy->GetRectTransform()->LocalPosition().y, 5.0f, 0.01f);
    EXPECT_FLOAT_EQ(copy->GetColor().a, 0.0f);
}

// The badge leaves by alpha alone and keeps its full scale until it is invisible. Only then does
// the scale drop to near 0 and spring back to 1, so the jump in size is never seen.
TEST_F(ButtonAnimationTest, TheBadgeChangeFadesOutAndSpringsBackWithItsIcon) {
    auto sequence = ButtonAnimation::AnimateButtonBadgeChange(BadgeModel(""));
    EXPECT_FLOAT_EQ(icon_->GetColor().a, 0.0f);
    EXPECT_NEAR(sequence.Duration(), 0.9f, 0.001f);
    StepTo(0.36);
    EXPECT_FLOAT_EQ(badge_->GetColor().a, 0.0f);
    EXPECT_FLOAT_EQ(count_->GetColor().a, 0.0f);
    EXPECT_FLOAT_EQ(badge_->GetRectTransform()->LocalScale().x, 1.0f);
    // Just after 0.4 s, when the growth has begun from nearly nothing.
    StepTo(0.405);
    EXPECT_LT(badge_->GetRectTransform()->LocalScale().x, 0.1f);
    StepTo(0.92);
    EXPECT_FLOAT_EQ(badge_->GetRectTransform()->LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(badge_->GetColor().a, 1.0f);
    EXPECT_FLOAT_EQ(icon_->GetColor().a, 1.0f);
}

TEST_F(ButtonAnimationTest, TheShineEndsAt1Point7AndTheBulbComesBackToTheIconsColour) {
    HintButtonShineAnimationModel model;
    Image& reference = MakeImage(*canvas_, {0, 0, 10, 10}, {0.2f, 0.6f, 0.2f, 1});
    Image& base = MakeImage(*canvas_, {0, 0, 10, 10}, {0.2f, 0.6f, 0.2f, 1});
    Image& ray = MakeImage(*canvas_, {50, 50, 4, 4}, {0.2f, 0.6f, 0.2f, 1});
    GameObject& bulb = MakeUiObject(*canvas_, {20, 20, 10, 10}, "Bulb");
    GameObject& p1 = MakeUiObject(*canvas_, {0, 0, 5, 5}, "P1");
    // Starts inactive so that finding it active at 0.01 s proves the shine switched it on.
    p1.SetActive(false);
    model.referenceImage = &reference;
    model.hintBaseImg = &base;
    model.hintRayImages = {&ray};
    model.bulbParentRt = bulb.GetComponent<RectTransform>();
    model.particleTransform1 = p1.GetComponent<RectTransform>();
    // Taken before the animation starts, because the ray and the bulb are checked as offsets from
    // their resting places and must come back to them.
    const Vector2 rayAt = ray.GetRectTransform()->AnchoredPosition();
    const float bulbY = model.bulbParentRt->LocalPosition().y;
    auto sequence = ButtonAnimation::AnimateHintButtonShine(model);
    EXPECT_NEAR(sequence.Duration(), 1.7f, 0.001f);
    StepTo(0.01);
    EXPECT_TRUE(p1.ActiveSelf());
    StepTo(0.41);
    // The base passes through full white first, which shows that it really left its colour before
    // it is compared with the reference at the end.
    EXPECT_EQ(base.GetColor(), (Color{1, 1, 1, 1}));
    StepTo(0.6);
    EXPECT_NEAR(ray.GetRectTransform()->AnchoredPosition().x, rayAt.x - 1.8f, 0.01f) << "the first ray spreads left";
    EXPECT_NEAR(model.bulbParentRt->LocalPosition().y, bulbY + 0.85f, 0.01f);
    StepTo(1.8);
    EXPECT_NEAR(base.GetColor().g, reference.GetColor().g, 1e-4);
    EXPECT_NEAR(base.GetColor().r, reference.GetColor().r, 1e-4);
    EXPECT_NEAR(model.particleTransform1->LocalScale().x, 0.5f, 0.001f);
    EXPECT_NEAR(ray.GetRectTransform()->AnchoredPosition().x, rayAt.x, 0.01f) << "and comes back";
    EXPECT_NEAR(model.bulbParentRt->LocalPosition().y, bulbY, 0.01f);
}

TEST_F(ButtonAnimationTest, TheCostIntroSlidesThePriceInOver0Point34Seconds) {
    HintCostIntroAnimationModel model;
    GameObject& holder = MakeUiObject(*canvas_, {0, 40, 40, 20}, "Price");
    GameObject& container = MakeUiObject(*canvas_, {0, 0, 40, 40}, "Icon");
    model.coinPriceHolderRt = holder.GetComponent<RectTransform>();
    model.iconContainer = container.GetComponent<RectTransform>();
    // A resting height other than 0 lets the test tell the slide's low start, below 2, from its
    // end at 8.
    model.iconContainer->SetAnchoredPosition({0, 8});
    model.coinIconImage = &MakeImage(holder, {0, 0, 10, 10}, {1, 1, 0, 1});
    model.coinPriceText = &MakeUiObject(holder, {10, 0, 30, 20}, "Cost").AddComponent<Text>();
    // Read before the call, which moves the holder down at once; read later, it would give the
    // start of the slide and not its target.
    const float priceY = model.coinPriceHolderRt->AnchoredPosition().y;
    ButtonAnimation::AnimateHintCostIntro(model);
    EXPECT_FLOAT_EQ(model.coinIconImage->GetColor().a, 0.0f) << "the fade starts applied at once";
    StepTo(0.01);
    EXPECT_LT(model.coinPriceHolderRt->AnchoredPosition().y, priceY - 15);
    EXPECT_LT(model.iconContainer->AnchoredPosition().y, 2.0f);
    StepTo(0.35);
    EXPECT_NEAR(model.coinPriceHolderRt->AnchoredPosition().y, priceY, 0.001f);
    EXPECT_NEAR(model.iconContainer->AnchoredPosition().y, 8.0f, 0.001f);
    EXPECT_FLOAT_EQ(model.coinIconImage->GetColor().a, 1.0f);
    EXPECT_FLOAT_EQ(model.coinPriceText->GetColor().a, 1.0f);
}

TEST_F(ButtonAnimationTest, TheBadgePopsFromThreeQuartersAfterItsDelayAndAStrokeSettlesAt0Point2) {
    // The second round leaves the stroke null, which the animation has to accept. Both rounds
    // share one clock, so each measures from its own start: the first ends at 1.36 s, and the
    // second's 0.89 s mark is therefore 2.25 s.
    for (const bool stroke : {true, false}) {
        Image& bg = MakeImage(*canvas_, {0, 0, 24, 24}, {1, 0, 0, 1});
        Image* strokeImage = stroke ? &MakeImage(bg.GetGameObject(), {0, 0, 24, 24}, {1, 1, 1, 1}) : nullptr;
        Text& text = MakeUiObject(bg.GetGameObject(), {0, 0, 24, 24}, "Text").AddComponent<Text>();
        bg.GetRectTransform()->SetLocalScale({-1, 1, 1});   // a badge on the left side, mirrored
        BadgeAnimationModel model;
        model.badgeRt = model.parentRt = bg.GetRectTransform();
        model.badgeBg = &bg;
        model.badgeStroke = strokeImage;
        model.badgeText = &text;
        model.delay = 0.9f;
        const double start = elapsed_;
        BadgeAnimation::AnimateButtonBadge(model);
        EXPECT_FLOAT_EQ(bg.GetColor().a, 0.0f);
        EXPECT_FLOAT_EQ(text.GetColor().a, 0.0f);
        StepTo(start + 0.89);
        EXPECT_FLOAT_EQ(bg.GetColor().a, 0.0f);
        StepTo(start + 0.91);
        // The pop scales the size but keeps the sign, so a mirrored badge goes from -0.75 to -1 in
        // x and from 0.75 to 1 in y. Losing the sign would flip it for the length of the
        // animation.
        EXPECT_NEAR(bg.GetRectTransform()->LocalScale().x, -0.75f, 0.02f) << "mirrored from the start";
        EXPECT_NEAR(bg.GetRectTransform()->LocalScale().y, 0.75f, 0.02f);
        StepTo(start + 0.9 + 0.45 + 0.01);
        EXPECT_FLOAT_EQ(bg.GetRectTransform()->LocalScale().x, -1.0f);
        EXPECT_FLOAT_EQ(bg.GetColor().a, 1.0f);
        EXPECT_FLOAT_EQ(text.GetColor().a, 1.0f);
        // The stroke settles at a faint 0.2 while the background and the text reach full alpha.
        if (strokeImage != nullptr) {
            EXPECT_FLOAT_EQ(strokeImage->GetColor().a, 0.2f);
        }
    }
}

// The koi button's intro: icon and count transparent and the icon at half size at once; from 0.4 s
// the icon grows along the preset (0.5 s, linear here) and both fade in over 0.6 s; the start
// callback at 0.4 s and the completion at the end (1.0 s, the longer fade), once each.
TEST_F(ButtonAnimationTest, TheKoiButtonIntroGrowsItsIconAndFadesItWithTheCountFrom0Point4) {
    KoiCollectionButtonIntroAnimationModel model;
    model.iconImage = icon_;
    model.badgeText = count_;
    // A linear ease makes the scale at any moment a plain proportion, so the value at 0.7 s can be
    // worked out by hand.
    model.primaryAnimationPreset = AnimationPreset(Platform::Tween::Ease::Linear, 0.5f);
    int starts = 0;
    int completions = 0;
    model.onStartCallback += Lanmere::Tandrel::Listener<void()>::FromCallable([&] { ++starts; });
    model.onCompleteCallback += Lanmere::Tandrel::Listener<void()>::FromCallable([&] { ++completions; });
    KoiCollectionButtonIntroAnimation::AnimateButtonIntro(model);
    RectTransform* iconRt = icon_->GetRectTransform();
    EXPECT_FLOAT_EQ(icon_->GetColor().a, 0);
    EXPECT_FLOAT_EQ(count_->GetColor().a, 0);
    EXPECT_FLOAT_EQ(iconRt->LocalScale().x, 0.5f);
    StepTo(0.39);
    EXPECT_EQ(starts, 0);
    EXPECT_FLOAT_EQ(iconRt->LocalScale().x, 0.5f);
    StepTo(0.7);
    EXPECT_EQ(starts, 1);
    // At 0.7 s the growth is 0.3 / 0.5 = 0.6 done, which gives 0.5 + 0.6 × 0.5 = 0.8, while the
    // fades are 0.3 / 0.6 = half done.
    EXPECT_NEAR(iconRt->LocalScale().x, 0.8f, 0.02f);
    EXPECT_NEAR(icon_->GetColor().a, 0.5f, 0.02f);
    EXPECT_NEAR(count_->GetColor().a, 0.5f, 0.02f);
    StepTo(0.95);
    EXPECT_FLOAT_EQ(iconRt->LocalScale().x, 1.0f);
    // The growth ended at 0.9 s but the fades run to 1.0 s, so completion must wait for the longer
    // of the two.
    EXPECT_EQ(completions, 0);
    StepTo(1.05);
    EXPECT_FLOAT_EQ(icon_->GetColor().a, 1.0f);
    EXPECT_FLOAT_EQ(count_->GetColor().a, 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(starts, 1);
}

}  // namespace
}  // namespace Game
