/*
 * Drives the token flight of the daily quest popup frame by frame and checks where the token is,
 * what it looks like and who is told at chosen moments. Each test fills a row through Give, starts
 * QuestCompleteAnimation with a continuation that raises reported_, then moves the clock with
 * StepFor. The three cases are a full flight with its landing, a row with no token to fly, and a
 * popup closed in mid-flight. Giving the same row new data afterwards shows that a token which
 * left its holder is put back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "framework/listeners/Listener.h"
#include "game/presentation/SoundManager.h"
#include "game/quest/DailyQuestKoiProgressView.h"
#include "game/quest/DailyQuestPopupView.h"
#include "game/quest/DailyQuestPopupViewProgressionAnimationController.h"
#include "game/quest/DailyQuestProgressView.h"
#include "game/tests/support/GameFixture.h"
#include "game/tests/support/PictureProbe.h"
#include "game/tests/support/PlayedFeedback.h"
#include "game/ui/rewards/KoiRewardHolderView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Game {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Vector3;
using Flight = DailyQuestPopupViewProgressionAnimationController;

// How far apart two points lie on the screen's plane.
float Apart(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The popup's template copied onto a canvas, its rows given quests directly (no controller), and
// the token flight's component with a sound manager whose plays are heard.
class QuestTokenFlightTest : public Tests::GameFixture {
protected:
    QuestTokenFlightTest() {
        Platform::Engine::Screen::SetResolution(390, 844);
        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<Platform::Engine::RectTransform>().SetSizeDelta({390, 844});
        canvas.AddComponent<Platform::Engine::Canvas>();
        view_ = &GameObject::Instantiate(DailyQuestPopupView::Template(), &canvas);
        flight_ = view_->progressionAnimationController;
        // The component is pointed at the fixture's own sound manager before any frame or flight
        // runs, so the sound counts in the tests start from a known place.
        flight_->soundManager = &sound_;
        flight_->HookRows();
        Step();
    }

    DailyQuestProgressView& Row(int i) { return *view_->dailyQuestProgressViewArray[static_cast<std::size_t>(i)]; }
    // Progress stays at 3 of 5 either way, so filling a row does not complete it; the tests start
    // the animation themselves. With tokens the row gets a second reward beside the coin, and
    // calling this again on a used row is how the tests reset it.
    void Give(int row, bool withTokens) {
        MenuDailyQuestProgressViewData data;
        data.ProgressData.DescriptionText = "Find words";
        data.ProgressData.Progress = 3;
        data.ProgressData.MaxProgress = 5;
        data.ProgressData.Tokens = withTokens ? 4 : 0;
        data.RewardDataList = {{nullptr, "25", false, true, {1, 1, 1, 1}, ItemType::Coin}};
        if (withTokens) data.RewardDataList.push_back({nullptr, "4", true, false, {1, 1, 1, 1}, ItemType::KoiToken});
        Row(row).Initialize(data);
    }
    // Flights started in one test share this counter, so a reported_ of 0 means that none of them
    // has reported.
    DailyQuestProgressView::Action Continuation() {
        return Lanmere::Tandrel::Listener<void()>::FromCallable([this] { ++reported_; });
    }
    // Moves time in frames of 0.02 s, so 0.5 runs 25 frames. The small tolerance keeps rounding in
    // the running sum from adding a 26th. A zero or negative duration runs no frame.
    void StepFor(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.02) Step(0.02);
    }
    int Heard(std::string_view sound) const { return static_cast<int>(std::count(played_.sounds.begin(), played_.sounds.end(), sound)); }
    // True if at least one trail system still emits; null entries are skipped and an empty list
    // gives false. Sparks already in the air do not count, which is why the closing test also
    // looks at ParticleCount.
    static bool Trailing(const KoiRewardHolderView& holder) {
        return std::any_of(holder.trailParticles.begin(), holder.trailParticles.end(),
                           [](const Platform::Engine::ParticleSystem* p) { return p != nullptr && p->IsEmitting(); });
    }

    Tests::PlayedFeedback played_;
    SoundManager sound_;
    DailyQuestPopupView* view_ = nullptr;
    Flight* flight_ = nullptr;
    int reported_ = 0;
};

TEST_F(QuestTokenFlightTest, TheTokenLeavesItsRowForThePopupFliesToTheKoiBarAndTheRowReportsWhenItLands) {
    Give(0, true);
    KoiRewardHolderView& token = *Row(0).GetRewardHolderForToken();
    KoiRewardHolderView& coin = *Row(0).GetRewardHolderForCoin();
    Platform::Engine::Image& image = *token.GetRewardImage();
    const Vector3 start = image.GetGameObject().Position();
    const Vector3 target = view_->dailyQuestMainProgressView->TokenImage()->GetGameObject().Position();
    // Without a real distance here, the later checks of being near the start and near the target
    // could both pass for a token that never moved.
    ASSERT_GT(Apart(start, target), 50.0f) << "the row's token and the koi bar's lie apart";

    flight_->QuestCompleteAnimation(&Row(0), Continuation());
    // Under the popup now, where it stood; its own reflection material, trailing sparks.
    EXPECT_EQ(image.GetGameObject().Parent(), &view_->GetGameObject());
    // Changing the parent must keep the token's place on screen, otherwise it would jump in the
    // frame the animation starts.
    EXPECT_LT(Apart(image.GetGameObject().Position(), start), 0.01f);
    ASSERT_NE(token.TokenMaterial(), nullptr);
    EXPECT_EQ(image.GetMaterial(), token.TokenMaterial());
    EXPECT_EQ(token.TokenMaterial()->GetTexture(KoiRewardHolderView::BUMP_TEXTURE), token.tokenBumpTexture);
    EXPECT_EQ(token.TokenMaterial()->GetColor(KoiRewardHolderView::SPECULAR_COLOR), token.tokenSpecularColor);
    EXPECT_TRUE(Trailing(token));
    Step(0.02);
    EXPECT_EQ(Heard("PlayProgressBarFilled"), 1);

    StepFor(1.18);   // before the flight: the token waits, the coin has begun to rise
    EXPECT_LT(Apart(image.GetGameObject().Position(), start), 0.01f);
    EXPECT_EQ(token.GetRewardText()->GetColor().a, 1.0f);
    EXPECT_EQ(coin.GetRewardImage()->GetMaterial(), coin.CoinMaterial()) << "the coin glows with its coin material";
    EXPECT_LT(coin.GetRewardText()->GetColor().a, 1.0f);

    // Read from the preset so that the landing time below follows a change of tuning.
    const float flight = flight_->tokenTravelPreset.displacementDuration;
    StepFor(0.5);   // 1.7 s: under way, the amount faded
    Tests::Picture::Render("quest-token-flight-390x844");
    EXPECT_GT(Apart(image.GetGameObject().Position(), start), 5.0f);
    EXPECT_EQ(token.GetRewardText()->GetColor().a, 0.0f);
    EXPECT_EQ(reported_, 0);
    EXPECT_EQ(Heard("PlayOrbHit"), 0);

    // The clock stands at 1.7 s, so this brings it to 1.25 + flight + 0.1. With a duration of 0.8,
    // for example, it steps 0.45 s and ends at 2.15 s, a tenth past the expected landing at 2.05
    // s. The checks above, which want the token still under way at 1.7 s, need a duration of more
    // than 0.45 s.
    StepFor(1.25 + flight - 1.7 + 0.1);   // landed
    EXPECT_LT(Apart(image.GetGameObject().Position(), target), 0.5f);
    // The landed token is hidden through its alpha, so the reset below has to restore the colour
    // as well as the parent and scale.
    EXPECT_EQ(image.GetColor().a, 0.0f);
    EXPECT_EQ(Heard("PlayOrbHit"), 1);
    EXPECT_FALSE(Trailing(token));
    EXPECT_TRUE(Row(0).checkIcon->GetGameObject().ActiveSelf());
    EXPECT_EQ(reported_, 1);
    EXPECT_EQ(coin.GetRewardText()->GetColor().a, 0.0f);

    // The next quest's rewards put the token back in its holder, at rest.
    const auto materialBefore = token.TokenMaterial();
    Give(0, true);
    EXPECT_EQ(image.GetGameObject().Parent(), &token.GetGameObject());
    EXPECT_EQ(image.GetColor().a, 1.0f);
    EXPECT_EQ(image.GetGameObject().GetRectTransform()->LocalScale().x, 1.0f);
    EXPECT_LT(Apart(image.GetGameObject().Position(), start), 0.01f);
    // A repeated call must reuse the instance made for the first flight instead of creating
    // another.
    token.SetTokenMaterial();
    EXPECT_EQ(token.TokenMaterial(), materialBefore) << "one material instance per kind";
}

TEST_F(QuestTokenFlightTest, ARowWithoutTokensReportsAtOnceWhileItsRewardsGlowAndTheRowsCompletionGoesThroughTheFlight) {
    Give(1, false);
    KoiRewardHolderView& coin = *Row(1).GetRewardHolderForCoin();
    flight_->QuestCompleteAnimation(&Row(1), Continuation());
    // No frame has run since the call, so the continuation must have been invoked inside
    // QuestCompleteAnimation itself, while the glow still lies ahead.
    EXPECT_EQ(reported_, 1) << "nothing to fly: the row reports back at once";
    EXPECT_EQ(flight_->RunningFlightCount(), 0);
    ASSERT_NE(coin.CoinMaterial(), nullptr);
    EXPECT_EQ(coin.GetRewardImage()->GetMaterial(), coin.CoinMaterial());
    StepFor(0.5);   // the sweep under way and the amount swollen
    const float offset = coin.CoinMaterial()->GetFloat(Flight::SPECULAR_OFFSET);
    // The offset sweeps downward from GLOW_FROM to GLOW_TO, so halfway it lies strictly between
    // them, below the first and above the second.
    EXPECT_LT(offset, Flight::GLOW_FROM);
    EXPECT_GT(offset, Flight::GLOW_TO);
    EXPECT_GT(coin.GetRewardText()->GetRectTransform()->LocalScale().x, 1.05f);
    StepFor(1.0);
    EXPECT_FLOAT_EQ(coin.CoinMaterial()->GetFloat(Flight::SPECULAR_OFFSET), Flight::GLOW_TO);
    EXPECT_FLOAT_EQ(coin.GetRewardText()->GetRectTransform()->LocalScale().x, 1.0f);
    EXPECT_EQ(coin.GetRewardText()->GetColor().a, 1.0f) << "a coin that does not fly beside a token stays";

    // Hooked to every row: a row's own completion waits for its flight.
    ASSERT_EQ(Row(2).OnQuestCompleted.Count(), 1u);
    // The fixture has already hooked the rows, so this second call must leave the listener count
    // at 1.
    flight_->HookRows();
    EXPECT_EQ(Row(2).OnQuestCompleted.Count(), 1u) << "hooked once";
}

TEST_F(QuestTokenFlightTest, ClosingDuringAFlightStopsEveryFlightAndClearsTheTrailsAndTheNextInitializePutsTheTokenBack) {
    Give(0, true);
    Give(2, true);
    KoiRewardHolderView& first = *Row(0).GetRewardHolderForToken();
    KoiRewardHolderView& second = *Row(2).GetRewardHolderForToken();
    // Taken while the image still sits in its holder. An anchored position is relative to the
    // parent, so it can only be compared again once the token is back there.
    const auto resting = first.GetRewardImage()->GetRectTransform()->AnchoredPosition();
    flight_->QuestCompleteAnimation(&Row(0), Continuation());
    flight_->QuestCompleteAnimation(&Row(2), Continuation());
    EXPECT_EQ(flight_->RunningFlightCount(), 2);
    EXPECT_EQ(flight_->HoldersInFlightCount(), 2);
    StepFor(1.6);
    ASSERT_TRUE(Trailing(first));
    ASSERT_TRUE(Trailing(second));

    // Closing has to stop both flights within the call, as the counts are read before another
    // frame runs.
    view_->AnimatePopupClosing({});
    EXPECT_EQ(flight_->RunningFlightCount(), 0);
    EXPECT_EQ(flight_->HoldersInFlightCount(), 0);
    for (KoiRewardHolderView* holder : {&first, &second}) {
        EXPECT_FALSE(Trailing(*holder));
        // Stopping emission alone would let living sparks linger, so the count must drop to zero
        // too.
        for (auto* particles : holder->trailParticles) EXPECT_EQ(particles->ParticleCount(), 0);
    }
    const Vector3 stopped = first.GetRewardImage()->GetGameObject().Position();
    // Two more seconds give a flight that was merely paused or still scheduled time to move the
    // token or report.
    StepFor(2);
    EXPECT_EQ(reported_, 0) << "a stopped flight reports nothing";
    EXPECT_LT(Apart(first.GetRewardImage()->GetGameObject().Position(), stopped), 0.01f) << "it no longer moves";

    Give(0, true);
    Platform::Engine::Image& image = *first.GetRewardImage();
    EXPECT_EQ(image.GetGameObject().Parent(), &first.GetGameObject());
    EXPECT_EQ(image.GetRectTransform()->AnchoredPosition(), resting);
    EXPECT_EQ(image.GetColor().a, 1.0f);
    EXPECT_EQ(first.GetRewardText()->GetColor().a, 1.0f);
}

}  // namespace
}  // namespace Game
