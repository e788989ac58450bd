/*
 * Plays the memory game on the packaged board from deal to win or loss, with taps sent through the
 * screen and camera as a player's would be. Start builds a board, wires its callbacks to write
 * into two logs, and turns input on; Tap and Settle then move the game forward, and tests compare
 * the logs and the controller's state. Two further fixtures build on this one, checking the sounds
 * and haptics that a game gives off and the pixels that it draws. Waits are tied to the lengths of
 * the intro, turn, check and burst, so changing one of those can break tests that never mention
 * it.
 */
#include "game/minigame/MiniGameGameController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/minigame/Card.h"
#include "game/minigame/CardMiniGameTemplate.h"
#include "game/minigame/MiniGameStageLayoutConfig.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/VibrationType.h"
#include "game/tests/support/GameFixture.h"
#include "game/tests/support/PlayedFeedback.h"
#include "game/tests/support/RecordingHapticProvider.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Material.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Texture2D.h"

namespace Game::Tests {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Vector3;

constexpr int kWidth = 390, kHeight = 844;

// The packaged board in front of an orthographic camera on a 390 × 844 screen, dealt with a draw
// that never swaps (the kinds in order, each pair side by side) unless a test sets another.
class MiniGameBoardTest : public GameFixture {
protected:
    MiniGameBoardTest() {
        Platform::Engine::Screen::SetResolution(kWidth, kHeight);
        GameObject& cameraObject = GameObject::Create("Camera");
        cameraObject.SetPosition({0, 0, -10});
        camera_ = &cameraObject.AddComponent<Platform::Engine::Camera>();
        camera_->SetOrthographicSize(9);
    }

    // Spawns a board on each call and points controller_ at it, so Tap and the later checks follow
    // the newest board. The draw function must be in place before Initialize deals; returning i
    // swaps each entry with itself, which leaves the order unshuffled. A hidden board has its root
    // switched off before Initialize for the same reason: the intro must not start.
    MiniGameGameController& Board(bool visible = true) {
        GameObject& board = CardMiniGameTemplate::Spawn();
        controller_ = board.GetComponent<MiniGameGameController>();
        controller_->SetDealDraw([](int i) { return i; });
        if (!visible) controller_->boardRoot->SetActive(false);
        return *controller_;
    }

    // Does not clear heard_ or states_, so entries from an earlier board in the same test stay in
    // front. Tests that compare the whole log clear it first.
    MiniGameBoardState Start(int stage, const std::optional<MiniGameBoardState>& stored = std::nullopt, bool visible = true) {
        MiniGameGameController& board = Board(visible);
        MiniGameControllerCallbacks callbacks;
        callbacks.OnBoardChanged = [this](const MiniGameBoardState& state) {
            states_.push_back(state);
            heard_.push_back(state.stageCompleted ? "board completed" : "board");
        };
        callbacks.OnStageCompleted = [this] { heard_.push_back("completed"); };
        callbacks.OnGameFailed = [this] { heard_.push_back("failed"); };
        // Looks up the card of the tap in progress through pending_ and records whether it is
        // already turning, which pins down the moment at which this callback is raised.
        callbacks.OnWinningMatchDetected = [this] {
            heard_.push_back(std::string("winning, second card ") + (controller_->CardAt(pending_)->IsAnimating() ? "turning" : "still"));
        };
        callbacks.OnPairMatched = [this](int s, int move) { heard_.push_back("matched " + std::to_string(s) + " " + std::to_string(move)); };
        callbacks.OnPairFailed = [this](int s, int move, int left) {
            heard_.push_back("mismatched " + std::to_string(s) + " " + std::to_string(move) + " " + std::to_string(left));
        };
        callbacks.OnMoveConsumed = [this](int left) { heard_.push_back("move " + std::to_string(left)); };
        MiniGameBoardState state = board.Initialize(MiniGameStageLayoutConfig::GetStage(stage), stored, callbacks);
        // Taps do nothing while input is disabled, so a test that wants a locked board has to
        // disable it again after Start.
        board.SetInputEnabled(true);
        return state;
    }

    // A tap on the slot's card, through the screen and the ray cast.
    void Tap(int slot) {
        // Must be set before the press, since the winning callback can be raised while the tap is
        // being handled and reads it then.
        pending_ = slot;
        const Card* card = controller_->CardAt(slot);
        // A failed ASSERT in a helper leaves just the helper, not the calling test, which goes on
        // without this tap.
        ASSERT_NE(card, nullptr);
        const Vector3 world = card->GetGameObject().Position();
        const Vector3 screen = camera_->WorldToScreenPoint(world);
        Platform::Engine::Input::PointerPressed({screen.x, screen.y});
        Step();
        Platform::Engine::Input::PointerReleased({screen.x, screen.y});
        Step();
    }

    // The cast drops a fraction of a frame and the extra frame makes up for it, so the wait is not
    // shorter than asked: 2.6 s gives 156 + 1 = 157 frames.
    void Settle(double seconds) { StepFrames(static_cast<int>(seconds * 60) + 1); }
    // Position in the vector is the slot and the value is the kind, so two slots form a pair when
    // their values are equal.
    std::vector<int> Kinds(const MiniGameBoardState& state) const { return state.cardSlotToInstanceIndex; }

    Platform::Engine::Camera* camera_ = nullptr;
    MiniGameGameController* controller_ = nullptr;
    std::vector<MiniGameBoardState> states_;
    std::vector<std::string> heard_;
    int pending_ = -1;
};

TEST_F(MiniGameBoardTest, DealsPairsAndRepeatsKindsInTheirShuffledOrder) {
    MiniGameBoardState state = Start(0);
    EXPECT_EQ(Kinds(state), (std::vector<int>{0, 0, 1, 1})) << "2 x 2: two pairs";
    EXPECT_EQ(state.movesRemaining, 6);
    EXPECT_EQ(controller_->SpawnedCards().size(), 4u);

    MiniGameGameController& board = Board();
    // Stage 5 needs six pairs but only four kinds are left, so dealing starts over from the first
    // kind: pairs take 0, 1, 2, 3, 0, 1.
    board.availableCardData.resize(4);
    const MiniGameBoardState big = board.Initialize(MiniGameStageLayoutConfig::GetStage(5), std::nullopt, {});
    EXPECT_EQ(Kinds(big), (std::vector<int>{0, 0, 1, 1, 2, 2, 3, 3, 0, 0, 1, 1})) << "3 x 4 with four kinds";

    board.SetDealDraw([](int) { return 0; });   // every draw swaps with the first entry
    const MiniGameBoardState mixed = board.Initialize(MiniGameStageLayoutConfig::GetStage(5), std::nullopt, {});
    std::map<int, int> counts;
    for (int kind : Kinds(mixed)) ++counts[kind];
    std::vector<int> perKind;
    // Which kinds are used twice depends on the shuffle, so just the sorted counts are compared:
    // twelve cards give two kinds four cards each and two kinds two each.
    for (const auto& [kind, count] : counts) perKind.push_back(count);
    std::sort(perKind.begin(), perKind.end());
    EXPECT_EQ(perKind, (std::vector<int>{2, 2, 4, 4}));
    EXPECT_NE(Kinds(mixed), Kinds(big));
}

// Slots run row by row from the top left, 1.95 apart in x and 2.35 in y, centred on the board. In
// the 3 x 4 layout slot 5 is row 1, column 1, so x = (1 - 1.5) * 1.95 = -0.975 and y = 0.
TEST_F(MiniGameBoardTest, SlotsLieOnTheGridAboutTheBoardAtMinusFourInZ) {
    Start(5);
    EXPECT_EQ(controller_->GetGameObject().Position(), (Vector3{0, 0, -4}));
    struct Case {
        int slot;
        float x, y;
    };
    for (const Case& c : {Case{0, -2.925f, 2.35f}, Case{3, 2.925f, 2.35f}, Case{5, -0.975f, 0}, Case{11, 2.925f, -2.35f}}) {
        const Vector3 at = controller_->SlotPosition(c.slot);
        EXPECT_NEAR(at.x, c.x, 1e-4f) << c.slot;
        EXPECT_NEAR(at.y, c.y, 1e-4f) << c.slot;
    }
    // The twelfth card is the last to arrive, at 2.47 s into the intro.
    Settle(2.6);
    const Vector3 landed = controller_->CardAt(11)->GetGameObject().LocalPosition();
    EXPECT_NEAR(landed.x, 2.925f, 1e-3f);
    EXPECT_NEAR(landed.y, -2.35f, 1e-3f);
}

TEST_F(MiniGameBoardTest, TheLastPairWinsInOrderAndTheStageEndsHalfASecondLater) {
    Start(0);
    // The last of four cards settles at 3 * 0.12 + 0.25 + 0.9 = 1.51 s, and this wait runs 91
    // frames, about 1.52 s.
    Settle(1.5);
    Tap(0);
    Tap(1);
    Settle(2.0);   // the turn, the check and the burst
    Tap(2);
    // Drops what the first pair and the third tap logged, so the log holds only what the winning
    // tap sets off.
    heard_.clear();
    Tap(3);
    ASSERT_FALSE(heard_.empty());
    EXPECT_EQ(heard_.front(), "winning, second card still") << "raised before the second card turns";
    Settle(0.95);   // the second card's turn
    Settle(1.05);   // the burst, about 1 s
    // Six moves less two leaves 4, and the match is reported as move 2. The completed state is
    // handed out before the stage is announced as completed, so a board stored in the half second
    // between them already counts as won.
    EXPECT_EQ(heard_, (std::vector<std::string>{"winning, second card still", "move 4", "matched 0 2", "board completed"}));
    Settle(0.5);
    EXPECT_EQ(heard_.back(), "completed");
    EXPECT_TRUE(controller_->GetCurrentState().stageCompleted);
    EXPECT_EQ(controller_->GetCurrentState().matchedSlots.size(), 4u);
}

TEST_F(MiniGameBoardTest, AMismatchTurnsBackAfterTheDelayAndTheLastMoveDecides) {
    MiniGameBoardState stored;
    stored.stageIndex = 0;
    stored.cardSlotToInstanceIndex = {0, 1, 0, 1};
    stored.movesRemaining = 1;
    Start(0, stored);
    Settle(1.5);
    Tap(0);
    Tap(1);
    // The turn up takes 0.95 s; 0.7 s later the mismatched cards must still be showing, and after
    // another 0.9 s both have been turned back.
    Settle(0.95 + 0.7);
    EXPECT_TRUE(controller_->CardAt(1)->IsFaceUp()) << "shown for the delay";
    Settle(0.9);
    EXPECT_FALSE(controller_->CardAt(0)->IsFaceUp());
    EXPECT_FALSE(controller_->CardAt(1)->IsFaceUp());
    EXPECT_EQ(heard_.back(), "failed");
    EXPECT_TRUE(controller_->GetCurrentState().revealedSlots.empty());

    heard_.clear();
    // Play goes on from the failed board: moves go from 0 to 2, the new state is sent out through
    // OnBoardChanged, and taps work again without another Start.
    controller_->AddExtraMove(2);
    EXPECT_EQ(states_.back().movesRemaining, 2);
    EXPECT_EQ(states_.back().cardSlotToInstanceIndex, stored.cardSlotToInstanceIndex) << "the same cards";
    Tap(0);
    Tap(2);
    Settle(3.0);
    EXPECT_EQ(heard_.back(), "board") << "a match with moves left, not the last pair";
    // This pair spends the last move and clears the board at once. Completion has to win over
    // running out of moves, or a finished board would be reported as failed.
    Tap(1);
    Tap(3);
    Settle(3.0);
    EXPECT_EQ(heard_.back(), "completed") << "the last move on the last pair completes";

    // A match made with the last move that leaves pairs fails.
    heard_.clear();
    stored.cardSlotToInstanceIndex = {0, 0, 1, 1, 2, 2};
    // The copy carries stage index 1 because a stored board is taken up only when its stage
    // matches the one being started. It still has the single move set at the top, as AddExtraMove
    // changed the controller's state and not this variable.
    Start(1, std::optional<MiniGameBoardState>{[&] {
              MiniGameBoardState s = stored;
              s.stageIndex = 1;
              return s;
          }()});
    Settle(1.5);
    Tap(0);
    Tap(1);
    Settle(3.0);
    EXPECT_EQ(heard_.back(), "failed");
}

TEST_F(MiniGameBoardTest, TapsOnTurningOrFaceUpCardsAndWhileLockedAreIgnored) {
    Start(2);
    // The eighth card settles at 7 * 0.12 + 1.15 = 1.99 s, just inside this wait.
    Settle(2.0);
    controller_->SetInputEnabled(false);
    Tap(0);
    EXPECT_FALSE(controller_->CardAt(0)->IsFaceUp()) << "locked";
    controller_->SetInputEnabled(true);
    Tap(0);
    EXPECT_TRUE(controller_->CardAt(0)->IsAnimating());
    // Counted after the first selection has been reported. The two taps that follow, one during
    // the turn and one on the face-up card, must add no further state; otherwise a card could be
    // paired with itself.
    const std::size_t persisted = states_.size();
    Tap(0);
    Settle(1.0);
    Tap(0);
    EXPECT_TRUE(controller_->CardAt(0)->IsFaceUp());
    EXPECT_EQ(states_.size(), persisted) << "no second selection";
    EXPECT_EQ(controller_->GetCurrentState().revealedSlots, std::vector<int>{0});
}

TEST_F(MiniGameBoardTest, AStoredBoardIsRestored) {
    MiniGameBoardState stored;
    stored.stageIndex = 2;
    // Equal values mark the pairs: slots 0 and 7, 1 and 4, 2 and 5, 3 and 6. The matched and
    // revealed slots below are chosen from these.
    stored.cardSlotToInstanceIndex = {3, 1, 0, 2, 1, 0, 2, 3};
    stored.matchedSlots = {1, 4};
    stored.revealedSlots = {2};
    stored.attemptsSpent = 4;
    stored.movesRemaining = 6;
    const MiniGameBoardState restored = Start(2, stored);
    EXPECT_EQ(restored, stored);
    // Matched cards are still created and can be looked up by slot; they are just inactive.
    EXPECT_FALSE(controller_->CardAt(1)->GetGameObject().ActiveSelf()) << "matched cards are gone";
    Settle(2.0);
    EXPECT_TRUE(controller_->CardAt(2)->IsFaceUp()) << "the card turned up alone shows again";
    Tap(5);
    Settle(3.0);
    // Slots are added in the order in which they were turned up, after those already matched, so
    // this list is not sorted.
    EXPECT_EQ(controller_->GetCurrentState().matchedSlots, (std::vector<int>{1, 4, 2, 5})) << "the next tap completes the pair";

    // A board can be stored with two cards up, before their check is over. Restoring settles the
    // check inside Initialize, without a frame: slots 0 and 7 are both kind 3 and join the matched
    // slots.
    stored.revealedSlots = {0, 7};   // two equal cards: matched
    const MiniGameBoardState two = Start(2, stored);
    EXPECT_EQ(two.matchedSlots, (std::vector<int>{1, 4, 0, 7}));
    EXPECT_TRUE(two.revealedSlots.empty());
    // Slots 0 and 2 hold kinds 3 and 0, so neither is kept as revealed and the matched slots stay
    // as stored.
    stored.revealedSlots = {0, 2};   // two different cards: face down again
    const MiniGameBoardState different = Start(2, stored);
    EXPECT_EQ(different.matchedSlots, (std::vector<int>{1, 4}));
    EXPECT_TRUE(different.revealedSlots.empty());

    // The slot count still fits, so the stage index alone makes this board unusable. Nothing of it
    // is carried over: moves return to the stage's 10 and attempts to 0.
    MiniGameBoardState other = stored;
    other.stageIndex = 3;   // same size, another stage
    const MiniGameBoardState fresh = Start(2, other);
    EXPECT_EQ(Kinds(fresh), (std::vector<int>{0, 0, 1, 1, 2, 2, 3, 3})) << "another stage: dealt afresh";
    EXPECT_EQ(fresh.movesRemaining, 10);
    EXPECT_EQ(fresh.attemptsSpent, 0);
    EXPECT_TRUE(fresh.matchedSlots.empty());
    // The stage index is right again here, so the refusal comes from six slots where stage 2 has
    // eight.
    stored.cardSlotToInstanceIndex.resize(6);
    const MiniGameBoardState wrongSize = Start(2, stored);
    EXPECT_EQ(Kinds(wrongSize).size(), 8u) << "another size: dealt afresh";
    EXPECT_EQ(wrongSize.movesRemaining, 10);
}

// The cards are made while the root is inactive and wait at visibility 0. Showing the board is
// what starts the intro, so a board prepared in advance does not play it unseen.
TEST_F(MiniGameBoardTest, ABoardBuiltHiddenPlaysItsIntroWhenShown) {
    Start(0, std::nullopt, false);
    EXPECT_FALSE(controller_->boardRoot->ActiveSelf());
    const Card* card = controller_->CardAt(0);
    Step();
    EXPECT_FLOAT_EQ(card->FrontMaterial()->GetFloat("_Visibility"), 0) << "faded out";
    controller_->SetBoardVisible(true);
    Settle(1.5);
    EXPECT_FLOAT_EQ(card->FrontMaterial()->GetFloat("_Visibility"), 1);
}

// The returned state still has one entry for each slot, all 0, although no card exists. Its length
// therefore says nothing about how many cards were spawned.
TEST_F(MiniGameBoardTest, NoCardFacesLogsAndDealsNoCards) {
    MiniGameGameController& board = Board();
    board.availableCardData.clear();
    // Leaves just the entries written by Initialize to be searched. The message is compared in
    // full, so rewording it means changing this test too.
    ClearLog();
    const MiniGameBoardState state = board.Initialize(MiniGameStageLayoutConfig::GetStage(0), std::nullopt, {});
    EXPECT_EQ(Kinds(state), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_TRUE(board.SpawnedCards().empty());
    bool logged = false;
    for (const auto& entry : CaptureLog())
        logged = logged || entry.Message == "MiniGameGameController: availableCardData is empty! Assign MinigameCardData assets in the Inspector.";
    EXPECT_TRUE(logged);
}

// The board's sounds and haptics, through the sound manager and the haptic provider the view hands
// it.
class MiniGameBoardFeedbackTest : public MiniGameBoardTest {
protected:
    // The recording provider is registered under the base type, so resolving
    // BasePlatformHapticProvider below yields the recorder. Both registrations must be added
    // before anything is resolved.
    MiniGameBoardFeedbackTest() {
        AddToProject([](Context& context) {
            context.Register<SoundManager>().FromNew();
            context.Register<RecordingHapticProvider>().FromNew().To<BasePlatformHapticProvider>();
        });
    }
    PlayedFeedback played_;
};

TEST_F(MiniGameBoardFeedbackTest, TurnsMatchesWinsAndFailuresAreHeardAndFelt) {
    MiniGameBoardState stored;
    stored.stageIndex = 0;
    stored.cardSlotToInstanceIndex = {0, 1, 0, 1};
    stored.movesRemaining = 3;
    Start(0, stored);
    // Handed to the controller after Start, since each Start spawns a board that has not been
    // given them.
    controller_->SetSoundManager(&Resolve<SoundManager>());
    controller_->SetHapticProvider(&Resolve<BasePlatformHapticProvider>());
    Settle(1.5);
    // Discards anything heard or felt during the intro, so the lists below begin with the first
    // tap.
    played_.sounds.clear();
    played_.haptics.clear();
    Tap(0);
    Tap(1);
    Settle(2.5);   // a mismatch, turned back
    Tap(0);
    Tap(2);
    Settle(2.5);   // a match
    Tap(1);
    Tap(3);
    Settle(2.5);   // the last pair with the last move
    // Each tap gives one flip. The mismatch adds nothing when its cards turn back, which is why
    // four flips come before the first match. The last pair plays the match sound and then the
    // win.
    const std::vector<std::string_view> sounds = {"PlayMemoryGameFlip", "PlayMemoryGameFlip", "PlayMemoryGameFlip",
                                                  "PlayMemoryGameFlip", "PlayMemoryGameMatch", "PlayMemoryGameFlip",
                                                  "PlayMemoryGameFlip", "PlayMemoryGameMatch", "PlayMemoryGameWin"};
    EXPECT_EQ(played_.sounds, sounds);
    // Each tap gives a selection and each checked pair a failure or a success. Winning adds no
    // haptic beyond the success of its last pair.
    const std::vector<VibrationType> haptics = {VibrationType::Selection, VibrationType::Selection, VibrationType::Failure,
                                                VibrationType::Selection, VibrationType::Selection, VibrationType::Success,
                                                VibrationType::Selection, VibrationType::Selection, VibrationType::Success};
    EXPECT_EQ(played_.haptics, haptics);

    played_.sounds.clear();
    stored.movesRemaining = 1;
    Start(0, stored);
    controller_->SetSoundManager(&Resolve<SoundManager>());
    Settle(1.5);
    Tap(0);
    Tap(1);
    Settle(2.5);
    EXPECT_EQ(played_.sounds.back(), "PlayMemoryGameFail") << "the last move spent on a mismatch";
}

// What the screen shows: pixel probes of an off-screen frame.
class MiniGameBoardPictureTest : public MiniGameBoardTest {
protected:
    // Screen y counts up from the bottom while picture rows count down from the top, so screen y 0
    // reads row 843. Without the flip the probes would hit the wrong row of cards.
    Platform::Engine::Color32 At(const Platform::Engine::Texture2D& picture, Vector3 world) const {
        const Vector3 screen = camera_->WorldToScreenPoint(world);
        return picture.GetPixel(static_cast<int>(screen.x), kHeight - 1 - static_cast<int>(screen.y));
    }
    // The three tests cannot overlap: a back has red at most 5 above blue, a face more than 30
    // above it, and an empty pixel is darker in total than either allows. A channel sum from 40 to
    // 60 counts as neither back nor empty.
    static bool IsBack(Platform::Engine::Color32 c) { return c.a == 255 && c.b + 5 >= c.r && c.r + c.g + c.b > 60; }
    static bool IsFace(Platform::Engine::Color32 c) { return c.r > c.b + 30 && c.r > 150; }
    static bool IsEmpty(Platform::Engine::Color32 c) { return c.r + c.g + c.b < 40; }

    Platform::Display::OffscreenDisplay display_{kWidth, kHeight};
};

TEST_F(MiniGameBoardPictureTest, EightBacksAfterTheIntroThenTwoFacesThenTwoEmptySlots) {
    Start(2);
    Settle(2.6);
    const auto& frame = *display_.Render();
    // Positions are taken while all eight cards lie in their slots, so the same points can be
    // probed after a pair has burst.
    std::vector<Vector3> centres;
    for (int slot = 0; slot < 8; ++slot) centres.push_back(controller_->CardAt(slot)->GetGameObject().Position());
    for (int slot = 0; slot < 8; ++slot) EXPECT_TRUE(IsBack(At(frame, centres[slot]))) << "slot " << slot;
    // Slot 3 is left out because it ends the first row of four; the point midway between slots 3
    // and 4 is not a gap between neighbours.
    for (int slot : {0, 1, 2, 4, 5, 6}) {
        const Vector3 a = centres[slot], b = centres[slot + 1];
        EXPECT_TRUE(IsEmpty(At(frame, {(a.x + b.x) / 2, (a.y + b.y) / 2, a.z}))) << "between " << slot << " and " << slot + 1;
    }
    EXPECT_TRUE(IsEmpty(At(frame, {(centres[1].x + centres[5].x) / 2, (centres[1].y + centres[5].y) / 2, 0}))) << "between the rows";

    Tap(0);
    Tap(1);
    // The 0.95 s turn is over, while the burst that follows takes about another second, so both
    // faces are still whole.
    Settle(1.0);   // both turned, the check not yet over
    const auto& faces = *display_.Render();
    EXPECT_TRUE(IsFace(At(faces, centres[0])));
    EXPECT_TRUE(IsFace(At(faces, centres[1])));
    EXPECT_TRUE(IsBack(At(faces, centres[2])));

    // The burst takes about 1 s and the vanish effect 2 s more, so by 3.5 s nothing may be left in
    // the two slots. Slot 2 is probed as well, to show that the rest of the board is still drawn.
    Settle(3.5);   // the burst, the vanish effect and its end
    const auto& after = *display_.Render();
    EXPECT_TRUE(IsEmpty(At(after, centres[0])));
    EXPECT_TRUE(IsEmpty(At(after, centres[1])));
    EXPECT_TRUE(IsBack(At(after, centres[2])));
}

}  // namespace
}  // namespace Game::Tests
