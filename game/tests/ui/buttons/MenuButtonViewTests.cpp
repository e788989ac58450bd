/*
 * Checks the menu, level, play and mini-game button views by building them in code, sending
 * pointer events or calling their methods, and reading back the result, often after a counted
 * number of frames. A base fixture resets the static animation recorders and offers builders for
 * views, badges and locks; the parameterised ring test and the mini-game fixture extend it.
 * Results show up as state on the view's own objects and as requests the animation classes have
 * recorded. Listeners made by Record add names to one list, which gives both the number and the
 * order of calls.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "framework/ui/Button.h"
#include "game/animations/BadgeAnimation.h"
#include "game/animations/ButtonAnimation.h"
#include "game/animations/AvatarTokenEarnAnimation.h"
#include "game/animations/MenuButtonAnimation.h"
#include "game/animations/MenuButtonIntroAnimation.h"
#include "game/animations/NotificationBellAnimation.h"
#include "game/core/levels/LevelDifficultyBadgeModel.h"
#include "game/minigame/MiniGameButtonModel.h"
#include "game/minigame/MiniGameButtonView.h"
#include "game/minigame/MinigameHolderCard.h"
#include "game/presentation/AnimationConfig.h"
#include "game/presentation/VFXConfig.h"
#include "game/tests/support/ButtonViewParts.h"
#include "game/tests/support/GameFixture.h"
#include "game/tests/support/RecordedAnimations.h"
#include "game/ui/buttons/ArenaLevelButtonView.h"
#include "game/ui/buttons/ButtonBadgeView.h"
#include "game/ui/buttons/ButtonLockView.h"
#include "game/ui/buttons/DailyGiftButtonView.h"
#include "game/ui/buttons/DailyLevelButtonColorData.h"
#include "game/ui/buttons/DailyLevelButtonModel.h"
#include "game/ui/buttons/DailyLevelButtonView.h"
#include "game/ui/buttons/DailyPlayButtonView.h"
#include "game/ui/buttons/DailyQuestButtonModel.h"
#include "game/ui/buttons/DailyQuestButtonView.h"
#include "game/ui/buttons/NoAdsButtonView.h"
#include "game/ui/buttons/NotificationBellView.h"
#include "game/ui/buttons/PlayButtonBadgeColorModel.h"
#include "game/ui/buttons/PlayButtonView.h"
#include "game/ui/buttons/TextButtonColorData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/PointerEventData.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Game {
namespace {

using Platform::Engine::CanvasGroup;
using Platform::Engine::Color;
using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::RectTransform;
using Platform::Engine::Text;
using Platform::Engine::Vector2;
using Listener = Lanmere::Tandrel::Listener<void()>;
using Tests::ButtonViewParts::ImageChild;

// A daily play pill whose solved text measures what the test says.
class MeasuredDailyPlay final : public Platform::Engine::Cloneable<MeasuredDailyPlay, DailyPlayButtonView> {
public:
    float solvedWidth = 0;

protected:
    float SolvedTextPreferredWidth() const override { return solvedWidth; }
};

// A play pill built by its own builder whose difficulty text measures what the test says.
class MeasuredPlay final : public Platform::Engine::Cloneable<MeasuredPlay, PlayButtonView> {
public:
    float difficultyWidth = 0;

protected:
    float DifficultyTextPreferredWidth() const override { return difficultyWidth; }
};

// Menu and level buttons built in code: a 72 x 72 rectangle with a background image (the circle),
// back and front icons, the framework button, and the parts each view needs.
class MenuButtonViewsTest : public Tests::GameFixture {
protected:
    Tests::RecordedAnimations recordedAnimations_;  // the animation stand-ins' lists fill from here on

    // These lists are static and carry over from one test to the next, while the tests compare
    // exact counts and index from 0. Another static recorder that a test starts to read needs its
    // reset here too.
    MenuButtonViewsTest() {
        ButtonAnimation::Reset();
        BadgeAnimation::Reset();
        MenuButtonAnimation::Reset();
        NotificationBellAnimation::Reset();
        AvatarTokenEarnAnimation::Reset();
    }
    // Does not go through Make, because the play pill brings its own BuildParts, which is handed
    // the function to create objects with. The view is added as the measured type, so that the
    // badge's width comes from difficultyWidth.
    MeasuredPlay& MakePlay() {
        GameObject& object = GameObject::Create("PlayButton");
        object.AddComponent<RectTransform>().SetSizeDelta({220, 56});
        auto& view = object.AddComponent<MeasuredPlay>();
        PlayButtonView::BuildParts(view, &GameObject::Create);
        return view;
    }

    // Adds the fill to the view, and the two icons just to views derived from
    // BaseDoubleIconButtonView; if constexpr keeps that branch from being compiled for views that
    // may lack these fields. The daily quest test counts exactly these three children, so another
    // child added here changes its numbers.
    template <class TView>
    TView& Make() {
        auto& view = Tests::ButtonViewParts::Make<TView>("MenuButton", {72, 72}, true);
        GameObject& object = view.GetGameObject();
        view.backgroundColorImage = &ImageChild(object, "Fill");
        if constexpr (std::is_base_of_v<BaseDoubleIconButtonView, TView>) {
            view.backIconImage = &ImageChild(object, "Back");
            view.backImageRT = view.backIconImage->GetGameObject().template GetComponent<RectTransform>();
            view.frontIconImage = &ImageChild(object, "Front");
            view.frontImageRT = view.frontIconImage->GetGameObject().template GetComponent<RectTransform>();
        }
        return view;
    }
    // Leaves the badge inactive, so that a test finding it active knows the view has shown it. The
    // background image sits on the badge's own object, while the count's text gets an object of
    // its own.
    static ButtonBadgeView& Badge(GameObject& parent) {
        GameObject& object = GameObject::Create("Badge");
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetParent(&parent);
        auto& badge = object.AddComponent<ButtonBadgeView>();
        badge.badgeRectTransform = &rect;
        badge.bgImage = &object.AddComponent<Image>();
        badge.text = &GameObject::Create("Count").AddComponent<Text>();
        object.SetActive(false);
        return badge;
    }
    static ButtonLockView& Lock(GameObject& parent) {
        GameObject& object = GameObject::Create("Lock");
        object.AddComponent<RectTransform>().SetParent(&parent);
        auto& lock = object.AddComponent<ButtonLockView>();
        lock.lockImage = &ImageChild(object, "Padlock");
        lock.backgroundImage = &ImageChild(object, "Plate");
        lock.backgroundHaloImage = &ImageChild(object, "Halo");
        return lock;
    }
    static void Press(BaseSoviButtonView& view) { view.Button()->OnPointerDown(Platform::Engine::PointerEventData{}); }
    static void Release(BaseSoviButtonView& view) { view.Button()->OnPointerUp(Platform::Engine::PointerEventData{}); }
    static void Click(BaseSoviButtonView& view) { view.Button()->OnPointerClick(Platform::Engine::PointerEventData{}); }
    // The name is copied into the callable, since the parameter is gone by the time a button calls
    // it. The fixture is held by pointer, so the listener may run only while the test lives.
    Listener Record(std::string name) {
        return Listener::FromCallable([this, name] { calls_.push_back(name); });
    }
    // Adds the comparison's 0 or 1 for each entry. Use this for counts, and calls_ itself where
    // the order matters.
    int Calls(const std::string& name) const {
        int n = 0;
        for (const auto& call : calls_) n += call == name;
        return n;
    }
    static float Scale(const BaseSoviButtonView& view) { return view.SelfRectTransform()->LocalScale().x; }

    std::vector<std::string> calls_;
};

TEST_F(MenuButtonViewsTest, APressScalesToNineTenthsAndAPressDuringTheReleaseStartsWhereItIs) {
    auto& view = Make<DailyGiftButtonView>();
    view.InitializeButton(BaseButtonModel{});
    Press(view);
    // 0.21 s is long enough for the press to finish; the release is then cut off after 0.1 s,
    // between the two scales.
    StepFrames(21, 0.01);
    EXPECT_FLOAT_EQ(Scale(view), 0.9f);
    Release(view);
    StepFrames(10, 0.01);
    const float midway = Scale(view);
    EXPECT_GT(midway, 0.9f);
    EXPECT_LT(midway, 1.0f);
    Press(view);
    // A frame of 1 ms lets the new press begin with hardly any movement, so a jump at its start
    // would show up against the small tolerance.
    Step(0.001);
    EXPECT_NEAR(Scale(view), midway, 0.005f);   // the release stopped, no jump back to 1
    StepFrames(21, 0.01);
    // The target is 0.9 itself, not 0.9 of where the press began: from 0.95 that would give 0.855.
    EXPECT_FLOAT_EQ(Scale(view), 0.9f);
    Release(view);
    StepFrames(21, 0.01);
    EXPECT_FLOAT_EQ(Scale(view), 1.0f);

    view.DisableButton();
    Press(view);
    StepFrames(21, 0.01);
    EXPECT_FLOAT_EQ(Scale(view), 1.0f);   // not while the button takes no taps
}

TEST_F(MenuButtonViewsTest, ABadgeModelShowsTheBadgeAndTheIntroPopsIt) {
    auto& plain = Make<DailyGiftButtonView>();
    plain.badgeView = &Badge(plain.GetGameObject());
    plain.InitializeButton(BaseButtonModel{});   // not a badge model: the badge is left alone
    EXPECT_FALSE(plain.badgeView->GetGameObject().ActiveSelf());

    auto& gift = Make<DailyGiftButtonView>();
    gift.badgeView = &Badge(gift.GetGameObject());
    DailyGiftButtonModel model;
    model.IsBadgeActive = true;
    model.BadgeViewData.badgeText = "3";
    model.BadgeViewData.showOnLeft = true;   // badges of these buttons always sit on the right
    gift.InitializeButton(model);
    EXPECT_TRUE(gift.badgeView->GetGameObject().ActiveSelf());
    // Both numbers are positive, so the badge is up and to the right, 2 short of half the 72 side
    // (36), in spite of showOnLeft.
    EXPECT_EQ(gift.badgeView->BadgeRectTransform()->AnchoredPosition(), (Vector2{34, 34}));
    EXPECT_TRUE(BadgeAnimation::Pops().empty());

    VFXConfig vfx;
    AnimationConfig animations;
    // The listeners go in as start, popover, sound but run as start, sound, popover, so the
    // argument order says nothing about the timing.
    gift.AnimateButtonIntro(&vfx, &animations, nullptr, Record("Start"), Record("Popover"), Record("Sound"));
    ASSERT_EQ(recordedAnimations_.intros.size(), 1u);
    EXPECT_TRUE(recordedAnimations_.intros[0].useCurrentAlpha);
    EXPECT_EQ(BadgeAnimation::Pops().size(), 1u);
    StepFrames(150, 0.01);
    EXPECT_EQ(calls_, (std::vector<std::string>{"Start", "Sound", "Popover"}));
}

TEST_F(MenuButtonViewsTest, ALockedDailyQuestButtonGivesTheLocksFeedbackAndSkipsItsIntroUntilUnlocked) {
    auto& view = Make<DailyQuestButtonView>();
    view.buttonLockView = &Lock(view.GetGameObject());
    DailyQuestButtonModel model;
    model.OnClick = Record("Quests");
    model.IsButtonLockActive = true;
    model.ButtonLockViewModel.LockType = ButtonLockType::Locked;
    model.ButtonLockViewModel.LockedClickAction = Record("Locked");
    view.InitializeButton(model);
    // While locked, the click goes to the lock's own action and the model's OnClick is not called.
    Click(view);
    EXPECT_EQ(Calls("Locked"), 1);
    EXPECT_EQ(Calls("Quests"), 0);
    // Null configs and empty listeners will do here, because a locked button leaves its intro out
    // altogether.
    view.AnimateButtonIntro(nullptr, nullptr, nullptr, {}, {}, {});
    EXPECT_TRUE(recordedAnimations_.intros.empty());

    // The lock is opened on the lock view itself, without a new InitializeButton, so the button
    // has to go by the lock's state at the time of the click.
    view.buttonLockView->SetLockType(ButtonLockType::Unlocked);
    StepFrames(160, 0.01);   // past the guard
    Click(view);
    EXPECT_EQ(Calls("Quests"), 1);
    EXPECT_EQ(Calls("Locked"), 1);

    auto& open = Make<DailyQuestButtonView>();
    DailyQuestButtonModel openModel;
    open.InitializeButton(openModel);
    GameObject& pulse = GameObject::CreateTemplate("Pulse");
    VFXConfig vfx;
    vfx.menuButtonPulseVFXController = &pulse;
    open.AnimateButtonIntro(&vfx, nullptr, nullptr, {}, {}, {});
    ASSERT_EQ(recordedAnimations_.intros.size(), 1u);
    EXPECT_FALSE(recordedAnimations_.intros[0].useCurrentAlpha);   // full alphas
    StepFrames(50, 0.01);
    EXPECT_EQ(open.GetGameObject().ChildCount(), 4u);   // the fill, the two icons and the pulse
    // No frame is stepped between the click and the count, so the click must remove the pulse at
    // once.
    open.OnButtonClicked();
    EXPECT_EQ(open.GetGameObject().ChildCount(), 3u);
}

TEST_F(MenuButtonViewsTest, TheNoAdsButtonTakesItsEnglishArtworkOnlyInEnglish) {
    auto& view = Make<NoAdsButtonView>();
    auto templateSprite = std::make_shared<Platform::Engine::Sprite>();
    view.frontIconImage->SetSprite(templateSprite);
    view.noAdsENSprite = std::make_shared<Platform::Engine::Sprite>();
    // False is tried first, while the icon still carries the template's sprite: the call has to
    // leave that in place, not clear it. The sprites are given no content here and are told apart
    // by pointer.
    view.SetSprite(false);
    EXPECT_EQ(view.frontIconImage->GetSprite(), templateSprite);
    view.SetSprite(true);
    EXPECT_EQ(view.frontIconImage->GetSprite(), view.noAdsENSprite);
}

struct RingCase {
    int showed, current, max;
    float start, end;
    // animated says whether the ring runs its delay and fill, check whether the check mark ends up
    // visible. They are independent: with 7 of 7 already shown there is nothing to animate, but
    // the check is still there.
    bool animated, check;
};

class DailyRingTest : public MenuButtonViewsTest, public testing::WithParamInterface<RingCase> {};

// The ring fills from showed / max to current / max; a maximum of 0 or less (a puzzle without
// stages) fills nothing instead of a fill that is not a number.
TEST_P(DailyRingTest, TheRingFillsFromTheStagesShownToTheStagesDone) {
    const RingCase& c = GetParam();
    auto& view = Make<DailyLevelButtonView>();
    view.ProgressImage = &ImageChild(view.GetGameObject(), "Ring");
    GameObject& check = GameObject::Create("Check");
    check.AddComponent<RectTransform>().SetParent(&view.GetGameObject());
    view.checkImageCanvasGroup = &check.AddComponent<CanvasGroup>();
    view.checkImageCanvasGroup->SetAlpha(0);
    int completed = 0;
    view.AnimateProgress(c.showed, c.current, c.max, 0.5f,
                         Listener::FromCallable([&completed] { ++completed; }));
    EXPECT_FALSE(std::isnan(view.ProgressImage->FillAmount()));
    // The start fill must be in place at once, before the first frame, or the ring would show some
    // other fill during the delay.
    EXPECT_FLOAT_EQ(view.ProgressImage->FillAmount(), c.start);
    if (c.animated) {
        StepFrames(50, 0.01);   // the delay
        EXPECT_FLOAT_EQ(view.ProgressImage->FillAmount(), c.start);
        // 0.5 s of delay and 1 s of fill end at 1.5 s: 50 + 99 frames make 1.49 s, with the
        // callback still to come, and two more make 1.51 s.
        StepFrames(99, 0.01);
        EXPECT_EQ(completed, 0);
        EXPECT_LT(view.ProgressImage->FillAmount(), c.end);
        StepFrames(2, 0.01);
        EXPECT_EQ(completed, 1);
    }
    // Gives the check 0.8 s to fade in and settle at scale 1. In the cases that do not animate,
    // these are the first frames stepped.
    StepFrames(80, 0.01);
    EXPECT_FLOAT_EQ(view.ProgressImage->FillAmount(), c.end);
    EXPECT_FLOAT_EQ(view.checkImageCanvasGroup->Alpha(), c.check ? 1.0f : 0.0f);
    EXPECT_FLOAT_EQ(check.GetComponent<RectTransform>()->LocalScale().x, 1.0f);
}

// A step in the middle, the step that completes the ring, a ring already complete, and three
// without a usable maximum. In 0, 0, 0 the current stage equals the maximum, yet no check is
// expected: a maximum of 0 does not count as completed. Writing 2.0f keeps 2 / 7 from becoming 0.
INSTANTIATE_TEST_SUITE_P(Stages, DailyRingTest,
                         testing::Values(RingCase{2, 3, 7, 2.0f / 7, 3.0f / 7, true, false},
                                         RingCase{6, 7, 7, 6.0f / 7, 1, true, true},
                                         RingCase{7, 7, 7, 1, 1, false, true},
                                         RingCase{0, 0, 0, 0, 0, false, false},
                                         RingCase{0, 2, 0, 0, 0, false, false},
                                         RingCase{0, 2, -3, 0, 0, false, false}));

TEST_F(MenuButtonViewsTest, TheDailyLevelButtonRefusesAnotherModelAndColoursFromItsOwnRecord) {
    auto& view = Make<DailyLevelButtonView>();
    BaseButtonModel wrong;
    // A real listener gives the zero below its meaning: it was there to be attached, and the view
    // declined it along with the model.
    wrong.OnClick = Record("Play");
    view.InitializeButton(wrong);
    EXPECT_EQ(view.Button()->ButtonClickEvent.Count(), 0u);
    const auto errors = SdkLines(Platform::Engine::LogType::Error);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("Invalid model type: BaseButtonModel"), std::string::npos) << errors.back();

    view.ProgressImage = &ImageChild(view.GetGameObject(), "Ring");
    // Three greys go in through the constructor and pure red, green and blue through the record's
    // own fields. Finding the pure colours on the ring, circle and icon shows which source they
    // use; the 0.5 alpha still comes from the first grey.
    DailyLevelButtonColorData colors({0.1f, 0.1f, 0.1f, 0.5f}, {0.2f, 0.2f, 0.2f, 1}, {0.3f, 0.3f, 0.3f, 1});
    colors.ProgressStrokeColor = {1, 0, 0, 1};
    colors.InnerCircleColor = {0, 1, 0, 1};
    colors.IconColor = {0, 0, 1, 1};
    view.SetColors(colors);
    EXPECT_EQ(view.ProgressImage->GetColor(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(view.backgroundImage->GetColor(), (Color{0, 1, 0, 1}));
    EXPECT_EQ(view.FrontImage()->GetColor(), (Color{0, 0, 1, 1}));
    EXPECT_FLOAT_EQ(view.BackgroundColorAlpha(), 0.5f);
}

TEST_F(MenuButtonViewsTest, TheDailyPlayBadgeFitsItsTextAndPopsOnlyOnceSolved) {
    auto& view = Make<MeasuredDailyPlay>();
    view.solvedWidth = 60;
    view.badgeImage = &ImageChild(view.GetGameObject(), "Badge", {40, 24});
    view.solvedText = &view.badgeImage->GetGameObject().AddComponent<Text>();
    view.badgeImage->GetGameObject().SetActive(false);
    auto* badgeRect = view.badgeImage->GetGameObject().GetComponent<RectTransform>();
    // Asked to pop before SetupSolvedStateBadge, the view must do nothing, so the scale is still 1
    // after a frame.
    view.PlayBadgeAnim(0.2f);
    Step();
    EXPECT_FLOAT_EQ(badgeRect->LocalScale().x, 1.0f);   // not solved: no pop

    LevelDifficultyBadgeModel model;
    model.DifficultyText = "SOLVED";
    view.SetupSolvedStateBadge(model, {{1, 0.8f, 0, 1}, {1, 1, 1, 1}});
    // Width 60 + 16 = 76; the height stays the 24 the image was made with.
    EXPECT_EQ(view.badgeImage->GetGameObject().GetComponent<RectTransform>()->SizeDelta(), (Vector2{76, 24}));
    EXPECT_EQ(view.solvedText->GetText(), "SOLVED");
    EXPECT_FALSE(view.badgeImage->GetGameObject().ActiveSelf());   // shown by its owner
    view.PlayBadgeAnim(0.2f);
    // The starting state is laid down during the delay, while the object is still inactive, so the
    // badge cannot flash at full size when it is switched on.
    Step();   // the pop starts small and transparent, from the badge's lower-left corner
    EXPECT_FLOAT_EQ(badgeRect->LocalScale().x, 0.7f);
    EXPECT_EQ(badgeRect->Pivot(), (Vector2{0, 0}));
    EXPECT_FLOAT_EQ(view.badgeImage->GetColor().a, 0.0f);
    EXPECT_FALSE(view.badgeImage->GetGameObject().ActiveSelf());
    StepFrames(15);   // past its 0.2 s delay
    EXPECT_TRUE(view.badgeImage->GetGameObject().ActiveSelf());
    StepFrames(60);
    EXPECT_FLOAT_EQ(badgeRect->LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(view.badgeImage->GetColor().a, 1.0f);

    auto& arena = Make<ArenaLevelButtonView>();
    arena.buttonText = &arena.GetGameObject().AddComponent<Text>();
    arena.SetColors({{0.4f, 0.2f, 0.8f, 1}, {1, 1, 1, 1}});
    // The arena button shows its colour through the fill: the background image is made fully
    // transparent and the first colour goes to the fill.
    EXPECT_FLOAT_EQ(arena.backgroundImage->GetColor().a, 0);
    EXPECT_EQ(arena.backgroundColorImage->GetColor(), (Color{0.4f, 0.2f, 0.8f, 1}));
}

TEST_F(MenuButtonViewsTest, ThePlayPillsBadgeFitsItsTextAndTheWayToTheArenaTintsThePatternAndHidesTheBadge) {
    MeasuredPlay& view = MakePlay();
    view.difficultyWidth = 60;
    LevelDifficultyBadgeModel model{true, "HARD"};
    view.SetHardLevelBadgeStatus(model, {{1, 0.2f, 0.2f, 1}, {1, 1, 1, 1}});
    EXPECT_EQ(view.hardLevelBadgeRectTransform->SizeDelta().x, 76);
    EXPECT_EQ(view.difficultyText->GetText(), "HARD");
    EXPECT_EQ(view.hardLevelBadgeImage->GetColor(), (Color{1, 0.2f, 0.2f, 1}));
    EXPECT_EQ(view.hardLevelBadgeStrokeImage->GetColor(), (Color{1, 1, 1, 1}));
    EXPECT_TRUE(view.hardLevelBadgeRectTransform->GetGameObject().ActiveSelf());
    model.IsActive = false;
    view.SetHardLevelBadgeStatus(model, {{1, 0.2f, 0.2f, 1}, {1, 1, 1, 1}});
    EXPECT_FALSE(view.hardLevelBadgeRectTransform->GetGameObject().ActiveSelf()) << "shown exactly when active";
    model.IsActive = true;
    view.SetHardLevelBadgeStatus(model, {{1, 0.2f, 0.2f, 1}, {1, 1, 1, 1}});

    // The menu keeps the badge beside the pattern; the end screen's way to the arena hides it.
    const Color nirvana{0xFF / 255.0f, 0xF7 / 255.0f, 0xA5 / 255.0f, 1};
    // Despite the method's name, false does not switch the pattern off: it is shown with either
    // argument, and the argument decides whether the badge gives way to it.
    view.SetNirvanaPatternActive(false);
    EXPECT_TRUE(view.NirvanaPatternImage()->GetGameObject().ActiveSelf());
    EXPECT_EQ(view.NirvanaPatternImage()->GetColor(), nirvana);
    EXPECT_TRUE(view.hardLevelBadgeRectTransform->GetGameObject().ActiveSelf());
    view.SetNirvanaPatternActive(true);
    // Asked of the hierarchy, so it holds whether the badge is hidden by its own flag or by a
    // parent's; the text is checked by its own flag.
    EXPECT_FALSE(view.hardLevelBadgeRectTransform->GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(view.difficultyText->GetGameObject().ActiveSelf());

    // A pill without a badge shows the pattern and leaves the rest; the end screen's names are the
    // kit's parts.
    MeasuredPlay& plain = MakePlay();
    // A null badge image marks a pill without a badge. The same call that hid the text above must
    // then leave it on.
    plain.hardLevelBadgeImage = nullptr;
    plain.SetNirvanaPatternActive(true);
    EXPECT_TRUE(plain.nirvanaPattern->GetGameObject().ActiveSelf());
    EXPECT_TRUE(plain.difficultyText->GetGameObject().ActiveSelf());
    EXPECT_EQ(plain.background, plain.backgroundColorImage);
    EXPECT_EQ(plain.text, plain.buttonText);
    EXPECT_EQ(plain.canvasGroup, plain.SelfCanvasGroup());
}

TEST_F(MenuButtonViewsTest, ThePlayPillsLevelProgressPulsesBehindItInItsOwnColourFromTheDelayOn) {
    MeasuredPlay& view = MakePlay();
    view.InitializeButton(BaseButtonModel{});
    view.SetColors({{0.2f, 0.6f, 0.9f, 1}, {1, 1, 1, 1}});
    int sounds = 0;
    view.AnimateLevelProgress([&sounds] { ++sounds; }, {Platform::Tween::Ease::Linear, 0.5f}, {});
    ASSERT_EQ(MenuButtonAnimation::Requests().size(), 1u);
    const MenuButtonAnimation::Request& request = MenuButtonAnimation::Requests()[0];
    EXPECT_FALSE(request.customColor);
    EXPECT_FALSE(request.setInitialSize);
    EXPECT_FLOAT_EQ(request.delay, 0.64f);
    EXPECT_EQ(request.model.levelButtonMaskImage, view.backgroundColorImage);
    EXPECT_EQ(request.model.levelButtonText, view.buttonText);
    EXPECT_EQ(request.model.levelButtonScaleInPreset.ease, Platform::Tween::Ease::Linear);

    Image& pulse = *view.buttonPulseImage;
    // Taken before the first frame, since the pulse grows and its end size is checked as this
    // start plus 40 each way.
    const Vector2 start = view.buttonPulseRectTransform->SizeDelta();
    StepFrames(60, 0.01);   // 0.6 s: still waiting
    EXPECT_FLOAT_EQ(pulse.GetColor().a, 0);
    // The recorded delay of 0.64 s lies between the two checks, at 0.6 s and 0.7 s, so the pulse
    // has to become visible in these ten frames.
    StepFrames(10, 0.01);   // 0.7 s: shown, swelling
    EXPECT_GT(pulse.GetColor().a, 0.9f);
    EXPECT_NEAR(pulse.GetColor().b, 0.9f, 1e-4);   // the pill's own colour
    EXPECT_GT(view.buttonPulseRectTransform->SizeDelta().x, start.x);
    StepFrames(125, 0.01);   // 1.95 s: done
    EXPECT_FALSE(view.LevelProgressSequence().IsActive());
    EXPECT_FLOAT_EQ(pulse.GetColor().a, 0);
    EXPECT_EQ(view.buttonPulseRectTransform->SizeDelta(), (Vector2{start.x + 40, start.y + 40}));
    EXPECT_FLOAT_EQ(pulse.PixelsPerUnitMultiplier(), 1.1f);
}

// The mini-game button with its badge and bell, its check group (circle, check, counter) and a
// token card template (card, glow, text).
class MiniGameButtonViewTest : public MenuButtonViewsTest {
protected:
    // The view is made in the initialiser list because a reference member must be bound there. By
    // then the base fixture is ready, and the parts below are attached before a test calls
    // InitializeButton.
    MiniGameButtonViewTest() : view(Make<MiniGameButtonView>()) {
        GameObject& object = view.GetGameObject();
        view.badgeView = &Badge(object);
        view.badgeView->strokeImage = &ImageChild(view.badgeView->GetGameObject(), "Stroke");
        GameObject& bellObject = GameObject::Create("Bell");
        bellObject.AddComponent<RectTransform>().SetParent(&view.badgeView->GetGameObject());
        auto& bell = bellObject.AddComponent<NotificationBellView>();
        bell.bellRt = bellObject.GetComponent<RectTransform>();
        bell.bellImage = &bellObject.AddComponent<Image>();
        view.badgeView->notificationBellView = &bell;
        GameObject& group = GameObject::Create("Check");
        group.AddComponent<RectTransform>().SetParent(&object);
        view.checkImageCanvasGroup = &group.AddComponent<CanvasGroup>();
        view.checkmarkCircleImage = &ImageChild(group, "Circle", {24, 24});
        view.checkmarkIconImage = &ImageChild(group, "Tick");
        // The counter's text sits under the check group, so the group's alpha fades the number
        // along with the circle.
        view.stageText = &ImageChild(group, "Stones").GetGameObject().AddComponent<Text>();

        // A template to be copied: the card and its three children are made with CreateTemplate,
        // and the token test expects the card in play to be a copy, active in the scene.
        GameObject& card = GameObject::CreateTemplate("TokenCard");
        auto& holder = card.AddComponent<MinigameHolderCard>();
        holder.parentRt = &card.AddComponent<RectTransform>();
        const auto part = [&card](const char* name) -> GameObject& {
            GameObject& child = GameObject::CreateTemplate(name);
            child.AddComponent<RectTransform>();
            child.SetParent(&card);
            return child;
        };
        holder.cardImage = &part("Card").AddComponent<Image>();
        holder.glowImage = &part("Glow").AddComponent<Image>();
        holder.cardText = &part("Text").AddComponent<Text>();
        view.avatarTokenParent = &holder;
    }

    MiniGameButtonView& view;
};

TEST_F(MiniGameButtonViewTest, TheModelShowsTheStonesInTheCheckGroupAndTheCheckFadesInOnlyFromHidden) {
    MiniGameButtonModel model;
    model.CurrentStones = 7;
    model.IsBadgeActive = true;
    view.checkImageCanvasGroup->SetAlpha(0);
    view.InitializeButton(model);
    EXPECT_EQ(view.stageText->GetText(), "7");
    EXPECT_FLOAT_EQ(view.checkImageCanvasGroup->Alpha(), 1);
    EXPECT_FALSE(view.checkmarkIconImage->GetGameObject().ActiveSelf());
    // The circle, made as 24 x 24, widens to 40 while it holds the number, and the tick stays
    // hidden.
    EXPECT_EQ(view.checkmarkCircleImage->GetGameObject().GetComponent<RectTransform>()->SizeDelta(), (Vector2{40, 24}));
    EXPECT_TRUE(view.badgeView->GetGameObject().ActiveSelf());
    view.UpdateStoneCount(9);
    EXPECT_EQ(view.stageText->GetText(), "9");

    view.SetCheckmarkVisible(true);   // shown at full alpha: no second fade
    EXPECT_FLOAT_EQ(view.checkImageCanvasGroup->Alpha(), 1);
    // Hiding first is what makes the next call fade: it then starts from alpha 0, is under way at
    // 0.25 s and finished by 0.55 s.
    view.SetCheckmarkVisible(false);
    EXPECT_FALSE(view.checkImageCanvasGroup->GetGameObject().ActiveSelf());
    view.SetCheckmarkVisible(true);
    EXPECT_FLOAT_EQ(view.checkImageCanvasGroup->Alpha(), 0);
    StepFrames(25, 0.01);
    EXPECT_GT(view.checkImageCanvasGroup->Alpha(), 0.3f);
    EXPECT_LT(view.checkImageCanvasGroup->Alpha(), 1);
    StepFrames(30, 0.01);
    EXPECT_FLOAT_EQ(view.checkImageCanvasGroup->Alpha(), 1);
}

TEST_F(MiniGameButtonViewTest, TheBellBadgePopsInAndTheBellSwingsOncePerIdle) {
    Image& bell = *view.badgeView->notificationBellView->bellImage;
    view.BellAppearAnimation();
    EXPECT_TRUE(view.badgeView->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(view.badgeView->badgeRectTransform->LocalScale().x, 0.75f);
    EXPECT_FLOAT_EQ(bell.GetColor().a, 0);
    StepFrames(20, 0.01);   // 0.2 s: the badge's image in, its stroke at 0.2, the bell coming
    EXPECT_FLOAT_EQ(view.badgeView->bgImage->GetColor().a, 1);
    EXPECT_FLOAT_EQ(view.badgeView->strokeImage->GetColor().a, 0.2f);
    EXPECT_GT(bell.GetColor().a, 0);
    StepFrames(100, 0.01);
    EXPECT_FLOAT_EQ(view.badgeView->badgeRectTransform->LocalScale().x, 1);
    EXPECT_FLOAT_EQ(view.badgeView->text->GetColor().a, 0) << "the bell stands in for the count";
    EXPECT_NEAR(view.badgeView->notificationBellView->bellRt->LocalRotationZ(), 15, 1e-3);

    // Clears the 15 degrees left by the appearance; otherwise a rotation above 1 would hold even
    // if the idle had not moved the bell.
    view.badgeView->notificationBellView->bellRt->SetLocalRotationZ(0);
    view.BellIdleAnimation();
    StepFrames(50, 0.01);
    EXPECT_GT(view.badgeView->notificationBellView->bellRt->LocalRotationZ(), 1);
    // The order counts as well: one Appear, then one Idle, so neither call may record a further
    // request by itself.
    EXPECT_EQ(NotificationBellAnimation::Requests(),
              (std::vector<NotificationBellAnimation::Kind>{NotificationBellAnimation::Kind::Appear,
                                                            NotificationBellAnimation::Kind::Idle}));
}

TEST_F(MiniGameButtonViewTest, AnAvatarTokenCardReadsPlusTheRewardFliesToTheIconAndGoesAtTheEnd) {
    // A place off the centre, so that the flight's target can be told from the origin. The card
    // ends at x = -15, 5 to the right of the icon's -20.
    view.frontImageRT->SetAnchoredPosition({-20, 10});
    int completed = 0;
    // Driven as the menu's controller drives it.
    IMiniGameButtonView& driven = view;
    driven.AnimateAvatarToken(3, [&completed] { ++completed; });
    ASSERT_EQ(AvatarTokenEarnAnimation::Requests().size(), 1u);
    const AvatarTokenEarnAnimationModel& model = AvatarTokenEarnAnimation::Requests()[0];
    ASSERT_NE(model.minigameHolderCard, nullptr);
    EXPECT_EQ(model.minigameHolderCard->GetCardText()->GetText(), "+3");
    EXPECT_EQ(model.targetTransform, view.frontImageRT);
    EXPECT_EQ(model.iconImage, view.frontIconImage);
    EXPECT_EQ(model.borderImage, view.backIconImage);
    GameObject& card = model.minigameHolderCard->GetRectTransform()->GetGameObject();
    EXPECT_EQ(card.Parent(), &view.GetGameObject());
    EXPECT_TRUE(card.ActiveInHierarchy()) << "a copy in the scene, not the template";

    StepFrames(98, 0.01);   // 0.98 s: flown in
    EXPECT_NEAR(card.GetComponent<RectTransform>()->AnchoredPosition().x, -15, 1e-3);
    EXPECT_EQ(completed, 0);
    // The plain reference dangles once the card is destroyed, so its end is watched through an
    // ObjectRef, which then tests false. It has to be taken while the card still exists.
    const Platform::Engine::ObjectRef<GameObject> copy(&card);
    StepFrames(20, 0.01);   // 1.18 s: done
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(copy);
}

}  // namespace
}  // namespace Game
