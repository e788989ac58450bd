/*
 * Tests the wheel view at three depths. The geometry tests call its static functions with plain
 * numbers, `WheelViewTest` builds a small wheel by hand and calls the view directly, and
 * `WheelViewDailyTest` uses the full wheel scene with a daily level source and real events. In
 * each of them a wheel is first prepared, which lays out the letters on a hidden wheel, and then
 * begun, which shows it and allows shuffling. Order, slot positions and enable flags are read back
 * after each stage.
 */
#include "game/core/wheel/WheelView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "framework/context/Context.h"
#include "game/core/board/Letters.h"
#include "game/core/levels/Level.h"
#include "game/core/loading/BaseLevelService.h"
#include "game/core/wheel/Letter.h"
#include "game/core/wheel/WheelScaler.h"
#include "game/daily/DailyLevelAsset.h"
#include "game/shell/events/LevelBeginEvent.h"
#include "game/shell/events/NewGameEvent.h"
#include "game/shell/events/ShuffleUsedEvent.h"
#include "game/shell/events/WheelCreatedEvent.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/shell/utilities/Extensions.h"
#include "game/tests/support/GameFixture.h"
#include "game/tests/support/WheelScene.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Game {
namespace {

using Lanmere::Tandrel::Context;
using Platform::Engine::GameObject;
using Platform::Engine::RectTransform;

// The factor is a share of the wheel's size and falls by about 0.0146 with each further letter,
// from 0.3261 at three letters to 0.2384 at nine.
TEST(WheelGeometryTest, LetterSizeFallsOnItsLineInTheLetterCount) {
    const float expected[] = {0.3261f, 0.3115f, 0.2969f, 0.2822f, 0.2676f, 0.2530f, 0.2384f};
    for (int n = 3; n <= 9; ++n) EXPECT_NEAR(WheelView::LetterSizeFactor(n), expected[n - 3], 1e-4) << n;
}

// Letter centres lie on a circle of radius 99.0652, the y of the top slot. One third of a turn
// clockwise puts slot 1 at x = 99.0652 × sin 120° = 85.793 and y = 99.0652 × cos 120° = -49.5326;
// slot 2 mirrors it on the left.
TEST(WheelGeometryTest, ThreeSlotsStartAtTheTopAndRunClockwise) {
    const float letter = 300 * WheelView::LetterSizeFactor(3);
    EXPECT_NEAR(letter, 97.8261f, 1e-3);
    const float expected[3][2] = {{0, 99.0652f}, {85.793f, -49.5326f}, {-85.793f, -49.5326f}};
    for (int i = 0; i < 3; ++i) {
        const auto slot = WheelView::SlotPosition(i, 3, 300, letter);
        EXPECT_NEAR(slot.x, expected[i][0], 1e-3) << i;
        EXPECT_NEAR(slot.y, expected[i][1], 1e-3) << i;
    }
}

// The margin is 2 up to a height of 211 and 20 from 294 on, with a straight line between: 250
// gives 2 + 18 × (250 - 211) / (294 - 211) = 10.4578.
TEST(WheelGeometryTest, BackgroundMarginGrowsWithTheWheelHeightBetweenItsBounds) {
    const float cases[][2] = {{150, 2}, {211, 2}, {250, 10.4578f}, {294, 20}, {400, 20}};
    for (const auto& c : cases) EXPECT_NEAR(WheelView::BackgroundMargin(c[0]), c[1], 1e-3) << c[0];
}

TEST(WheelGeometryTest, TheDailyCarriedLetterTakesTheLastSlot) {
    // The carried letter changes places with the last one and the others stay put: E and D swap,
    // giving BRDAE. Moving E to the end and closing the gap would give BRADE instead.
    EXPECT_EQ(WheelView::OrderDailyLetters("BREAD", "E"), "BRDAE");
    EXPECT_EQ(WheelView::OrderDailyLetters("BREAD", "Z"), "BREAD");  // not among the letters
    EXPECT_EQ(WheelView::OrderDailyLetters("BREAD", ""), "BREAD");
    EXPECT_EQ(WheelView::OrderDailyLetters("BRÖDE", "Ö"), "BREDÖ");   // letters are code points
}

// A wheel of 300 × 300 (or of the given size) in a scene context, with a letter template of a
// rectangle and a text.
class WheelViewTest : public Tests::GameFixture {
protected:
    // Builds by hand the few objects the view needs, fills in its references, and only then makes
    // the scene that binds it.
    void Build(float width = 300, float height = 300) {
        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<Platform::Engine::Canvas>();
        GameObject& wheelObject = GameObject::Create("Wheel");
        wheelObject.SetParent(&canvas);
        auto& wheelRect = wheelObject.AddComponent<RectTransform>();
        // Both anchors sit on the same point, so the size delta set next is the wheel's actual
        // size.
        wheelRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        wheelRect.SetSizeDelta({width, height});
        auto& scaler = wheelObject.AddComponent<WheelScaler>();
        scaler.wheelRectTransform = &wheelRect;
        GameObject& bg = GameObject::Create("WheelBg");
        bg.SetParent(&wheelObject);
        auto& bgRect = bg.AddComponent<RectTransform>();
        // Anchored to all four corners, so the background stretches with the wheel.
        bgRect.SetAnchors({0, 0}, {1, 1});
        GameObject& container = GameObject::Create("Letters");
        container.SetParent(&wheelObject);
        container.AddComponent<RectTransform>();

        // Created as a template: the view makes the wheel's letters from it.
        GameObject& letterObject = GameObject::CreateTemplate("Letter");
        auto& letterRect = letterObject.AddComponent<RectTransform>();
        GameObject& textObject = GameObject::CreateTemplate("Text");
        textObject.SetParent(&letterObject);
        textObject.AddComponent<RectTransform>();
        auto& letter = letterObject.AddComponent<Letter>();
        letter.selfRectTransform = &letterRect;
        letter.text = &textObject.AddComponent<Platform::Engine::Text>();

        view_ = &wheelObject.AddComponent<WheelView>();
        view_->wheelScaler = &scaler;
        view_->letterTemplate = &letter;
        view_->letterContainer = &container;
        view_->wheelBg = &bgRect;
        view_->wheel = &wheelRect;
        // Registers the two events these tests record, and binds the finished view as an instance.
        MakeScene([this](Context& c) {
            c.RegisterEvent<ShuffleUsedEvent>();
            c.RegisterEvent<WheelCreatedEvent>();
            c.Register<WheelView>().FromInstance(view_).NonLazy();
        });
    }

    // Hands the event straight to the view instead of sending it through the context. The event
    // holds only a pointer to the level, so the level is a member and outlives the call.
    void Prepare(std::string letters, std::vector<Word> words = {}) {
        level_.L = std::move(letters);
        level_.Words = std::move(words);
        NewGameEvent event;
        event.Game = &level_;
        view_->Prepare(event);
    }

    // Prepared and begun: shown, with shuffle allowed.
    void Begin(std::string letters) {
        Prepare(std::move(letters));
        view_->PlayLevelBegin();
    }

    // Joins the letters from slot 0 upwards, so the result reads clockwise from the top.
    std::string Order() const {
        std::string order;
        for (const Letter* letter : view_->GetLetters()) order += letter->l;
        return order;
    }

    WheelView* view_ = nullptr;
    Level level_;
};

TEST_F(WheelViewTest, LettersAreBuiltOnTheirSlotsWithClicksAndShuffleOff) {
    Build();
    Prepare("CAT");
    ASSERT_EQ(view_->GetLetters().size(), 3u);
    // The laid-out order is random, so only the set of letters is compared, after sorting.
    std::string sorted = Order();
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, "ACT");
    for (int i = 0; i < 3; ++i) {
        const Letter& letter = *view_->GetLetters()[i];
        // Letter objects are named after their slot index.
        EXPECT_EQ(letter.GetGameObject().Name(), std::to_string(i));
        EXPECT_NEAR(letter.selfRectTransform->AnchoredPosition().x, WheelView::SlotPosition(i, 3, 300, 97.8261f).x, 1e-3);
        EXPECT_NEAR(letter.selfRectTransform->SizeDelta().x, 97.8261f, 1e-3);
        // One vector for each of the other letters, so three letters have two each.
        EXPECT_EQ(letter.vectors.size(), 2u);
    }
    EXPECT_FALSE(view_->shuffleEnabled);
    EXPECT_FALSE(view_->letterClickEnabled);
    EXPECT_FALSE(view_->GetGameObject().ActiveSelf());
}

TEST_F(WheelViewTest, EightLettersOrMoreNarrowTheWheel) {
    for (const std::string letters : {"SEVENTH", "EIGHTEEN"}) {
        Build(320, 300);
        Prepare(letters);
        // The two words sit on either side of the limit: "SEVENTH" has seven letters and keeps the
        // width of 320, "EIGHTEEN" has eight and goes down to 260. Each round builds a fresh
        // wheel.
        const bool magic = letters.size() >= 8;
        EXPECT_NEAR(view_->wheel->GetRect().width, magic ? 260.0f : 320.0f, 1e-3) << letters;
        EXPECT_NEAR(view_->wheel->AnchorMax().y, magic ? 0.4256463f : 0.5f, 1e-6) << letters;
    }
}

TEST_F(WheelViewTest, TwoShufflesInARowNeverLeaveTheSameOrder) {
    Build();
    Begin("ABC");
    const auto& sent = RecordEvents<ShuffleUsedEvent>();
    std::vector<std::string> orders;
    // Three letters have only six orders, so a plain random shuffle would repeat the previous one
    // about once in six tries. Over 40 rounds such a repeat is almost certain to appear: the
    // chance of none is below 0.1%.
    for (int i = 0; i < 40; ++i) {
        view_->TryToShuffle();
        orders.push_back(Order());
        StepFrames(15);  // past the shuffle window
    }
    // Lets the last event arrive before the recorded ones are counted.
    Step(0);
    ASSERT_EQ(sent.size(), orders.size());
    for (std::size_t i = 0; i < orders.size(); ++i) {
        EXPECT_EQ(sent[i].LetterOrder, orders[i]);
        if (i > 0) {
            // Only neighbours are compared; an order may come back after a different one.
            EXPECT_NE(orders[i], orders[i - 1]) << i;
        }
    }
    // The letters ended on their new slots and point at each other from there.
    for (int j = 0; j < 3; ++j) {
        EXPECT_NEAR(view_->GetLetters()[j]->selfRectTransform->AnchoredPosition().y,
                    WheelView::SlotPosition(j, 3, 300, 97.8261f).y, 1e-3);
    }
}

TEST_F(WheelViewTest, TheLettersAreLaidOutAndShuffledFromTheEnginesSeededRandom) {
    Build();
    // Repeats the view's shuffle outside the view. With the same seed and the same starting list
    // both must give the same order, which holds only if the view draws no other random number
    // before it shuffles.
    auto shuffled = [](std::vector<std::string> letters) {
        Extensions::Shuffle(letters);
        std::string order;
        for (const std::string& letter : letters) order += letter;
        return order;
    };
    Platform::Engine::Random::InitState(11);
    Begin("ÅRSTÖ");
    const std::string laidOut = Order();
    // Seeded again, so that the comparison starts from the same random state as the view did.
    Platform::Engine::Random::InitState(11);
    EXPECT_EQ(laidOut, shuffled({"Å", "R", "S", "T", "Ö"}));

    // The first shuffle of a wheel takes whatever order comes.
    Platform::Engine::Random::InitState(12);
    view_->TryToShuffle();
    const std::string afterShuffle = Order();
    Platform::Engine::Random::InitState(12);
    // The second shuffle starts from the order on the wheel, not from the level's. The order is
    // split into letters and not bytes, because Å and Ö take two bytes each in UTF-8.
    EXPECT_EQ(afterShuffle, shuffled(SplitLetters(laidOut)));
}

TEST_F(WheelViewTest, ShufflingOneLetterEnds) {
    Build();
    Begin("A");
    view_->TryToShuffle();
    view_->TryToShuffle();  // the repeat test would never be satisfied with one letter
    EXPECT_EQ(Order(), "A");
    // Even with nothing to rearrange the shuffle counts as running for its usual time, and it ends
    // by itself.
    EXPECT_TRUE(view_->IsShuffling());
    StepFrames(15);
    EXPECT_FALSE(view_->IsShuffling());
}

TEST_F(WheelViewTest, LevelBeginAllowsShuffleAtOnceAndLetterClicksAfterTheBackgroundsFadeIn) {
    // The height exceeds the width by 40, the difference the created event must report.
    Build(300, 340);
    Prepare("ABCD");
    // Recording starts before the level begins, so an event sent too early would be seen.
    const auto& created = RecordEvents<WheelCreatedEvent>();
    view_->PlayLevelBegin();
    EXPECT_TRUE(view_->GetGameObject().ActiveSelf());
    EXPECT_TRUE(view_->shuffleEnabled);
    EXPECT_TRUE(created.empty());  // not before the end of the frame
    Step(0.1);
    ASSERT_EQ(created.size(), 1u);
    EXPECT_FLOAT_EQ(created[0].WheelHeightWidthDifference, 40);
    EXPECT_FALSE(view_->letterClickEnabled);
    // The background's fade ends 1.3 s into the wheel's 2.3 s (its 0.4 s delay included), which
    // are eased out as a whole: after 0.78 s.
    Step(0.6);
    // 0.1 + 0.6 = 0.7 s have passed, just short of the 0.78 s; the next step makes it 0.85 s, just
    // beyond.
    EXPECT_FALSE(view_->letterClickEnabled);
    Step(0.15);
    EXPECT_TRUE(view_->letterClickEnabled);
    view_->PlayLevelBegin();  // once per preparation
    Step(0.1);
    EXPECT_EQ(created.size(), 1u);
}

TEST_F(WheelViewTest, TheShuffleButtonDoesNothingUntilShuffleIsEnabled) {
    Build();
    Prepare("ABCD");
    const auto& sent = RecordEvents<ShuffleUsedEvent>();
    // The wheel is prepared but not begun, so the call is ignored: it sends no event and starts no
    // shuffle.
    view_->TryToShuffle();
    Step(0);
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(view_->IsShuffling());
}

TEST_F(WheelViewTest, TheTutorialLevelTakesItsFirstAcrossWordsOrder) {
    Build();
    view_->SetTutorialLevel(true);
    Word down;
    // The vertical word stands first in the list on purpose: simply taking the first word would
    // give TAC.
    down.V = "TAC";
    down.O = Orientation::Vertical;
    Word across;
    across.V = "CAT";
    Prepare("ACT", {down, across});
    EXPECT_EQ(Order(), "CAT");

    // Drops earlier messages, so an error found below comes from the second preparation.
    ClearLog();
    across.V = "AT";  // too short to give every slot a letter
    Prepare("ACT", {down, across});
    // With two letters for three slots the word cannot be used; the view keeps the level's own
    // letter order and logs an error.
    EXPECT_EQ(Order(), "ACT");
    const auto log = CaptureLog();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const auto& entry) {
        return entry.Type == Platform::Engine::LogType::Error && entry.Message.find("Tutorial level") != std::string::npos;
    }));
}

}  // namespace
}  // namespace Game

namespace Game {
namespace {

// A daily level source whose current asset the test sets.
class CarriedLetterLevelService final : public BaseLevelService {
public:
    std::string LevelsPath() const override { return "DailyLevels/"; }
    std::string GetUniqueName() override { return "0_0_2"; }
    std::string LevelCacheKey() const override { return DAILY_LEVEL_CACHE_KEY; }
};

class WheelViewDailyTest : public Tests::WheelScene {
protected:
    WheelViewDailyTest() {
        AddToProject([](Lanmere::Tandrel::Context& c) {
            // Bound under its own type too, because `Carry` needs the concrete service to set the
            // asset.
            c.Register<CarriedLetterLevelService>().FromNew().To<BaseLevelService>().ToSelf();
        });
        // The game mode is static and outlives the fixture, so the constructor sets it before a
        // scene exists and the destructor puts the normal mode back for later tests.
        LevelInfo::SetGameMode(GameMode::DailyMeta);
    }
    ~WheelViewDailyTest() override { LevelInfo::SetGameMode(GameMode::Game); }

    // Replaces the current daily asset and passes its ownership to the service. It has to run
    // before the new-game event, when the view works out the letter order.
    void Carry(std::string letter) {
        auto asset = std::make_unique<DailyLevelAsset>();
        asset->extraLetterFromPreviousStage = std::move(letter);
        Resolve<CarriedLetterLevelService>().SetLevelAsset(std::move(asset));
    }
    std::string Order() {
        std::string order;
        for (const Letter* letter : view_->GetLetters()) order += letter->l;
        return order;
    }
    Platform::Engine::Vector2 Slot(int i) { return view_->GetLetters()[i]->selfRectTransform->AnchoredPosition(); }
    // The slot count is separate from the letter count because, while the carried letter is
    // hidden, the other four letters are spread over four slots although the wheel holds five.
    void ExpectOnSlots(int slotCount, int letterCount) {
        const float size = view_->wheelScaler->GetWheelSize();
        for (int i = 0; i < letterCount; ++i) {
            const auto expected = WheelView::SlotPosition(i, slotCount, size, view_->GetLetterSize());
            EXPECT_NEAR(Slot(i).x, expected.x, 1e-3) << i << " of " << slotCount;
            EXPECT_NEAR(Slot(i).y, expected.y, 1e-3) << i << " of " << slotCount;
        }
    }
};

TEST_F(WheelViewDailyTest, TheCarriedLetterWaitsHiddenInTheLastSlotThenEveryLetterTakesItsSlot) {
    MakeWheelScene();
    view_->SetTutorialLevel(false);
    Carry("E");
    level_.L = "BREAD";
    level_.Words = {MakeWord("BREAD")};
    level_.Initialize();
    // The two events are sent one at a time, so that the state between them can be checked.
    Current().SendEvent(NewGameEvent{{}, &level_, nullptr}, nullptr);
    EXPECT_EQ(Order(), "BRDAE");  // never shuffled; the carried letter swapped to the end
    EXPECT_EQ(view_->GetDailyExtraLetterIndex(), 4);
    // The letter already exists at index 4 but is inactive, and the four visible letters are
    // spaced as if it were not there.
    EXPECT_FALSE(view_->GetLetters()[4]->GetGameObject().ActiveSelf());
    ExpectOnSlots(4, 4);

    Current().SendEvent(LevelBeginEvent{}, nullptr);
    StepFrames(60);  // 1.0 s: on the way to five slots, the carried letter still hidden
    EXPECT_FALSE(view_->GetLetters()[4]->GetGameObject().ActiveSelf());
    StepFrames(9);   // 1.15 s: shown
    EXPECT_TRUE(view_->GetLetters()[4]->GetGameObject().ActiveSelf());
    // Brings the total to 189 frames, 3.15 s at 60 frames a second.
    StepFrames(120);  // the wheel-appear animation has ended
    ExpectOnSlots(5, 5);
    // Once all five are in place, each letter has a vector to the other four.
    EXPECT_EQ(view_->GetLetters()[0]->vectors.size(), 4u);
}

TEST_F(WheelViewDailyTest, WithoutACarriedLetterTheDailyWheelKeepsTheLevelsOrder) {
    MakeWheelScene();
    view_->SetTutorialLevel(false);
    Carry("");
    BeginWheel("BREAD", {"BREAD"});
    EXPECT_EQ(Order(), "BREAD");
    // An index of -1 means that no letter is held back, so all five letters stand on five slots.
    EXPECT_EQ(view_->GetDailyExtraLetterIndex(), -1);
    ExpectOnSlots(5, 5);
}

}  // namespace
}  // namespace Game
