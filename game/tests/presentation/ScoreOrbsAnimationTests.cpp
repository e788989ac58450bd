// The score orbs of a level's end: made on their words, drifting and wobbling over the board, then
// spiralling into the portal point, with the catalogue's score orb.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "game/presentation/OrbVFXController.h"
#include "game/presentation/ScoreOrbsAnimationModels.h"
#include "game/presentation/ScoreOrbsBoardAnimation.h"
#include "game/presentation/ScoreOrbsEndgameAnimation.h"
#include "game/presentation/VFXConfig.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/BaseRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Sequence.h"

namespace Game {
namespace {

using namespace Platform::Engine;

// A canvas with the orbs' container (its end point at (0, -114) of it) and a board cell holder
// that shares the container's frame, so a word position is the orb's position.
class ScoreOrbsTest : public Tests::GameFixture {
protected:
    ScoreOrbsTest() : config_(VFXConfig::Load(App().Content())) {
        VFXController::ResetForTests();
        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<RectTransform>();
        canvas.AddComponent<Canvas>();
        container_ = &Centred(canvas, "ScoreOrbs", {0, 0});
        RectTransform& target = Centred(container_->GetGameObject(), "OrbTarget", {0, 0});
        endPoint_ = &Centred(target.GetGameObject(), "OrbAnimationEndPoint", {0, -114});
        holder_ = &Centred(canvas, "CellHolder", {0, 0});
    }

    static RectTransform& Centred(GameObject& parent, const char* name, Vector2 at) {
        GameObject& object = GameObject::Create(name);
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetParent(&parent);
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.SetAnchoredPosition(at);
        return rect;
    }

    std::vector<OrbVFXController*> MakeOrbs(const std::vector<Vector2>& positions) {
        auto model = std::make_shared<ScoreOrbsAnimationModel>();
        model->scoreOrb = config_.ScoreOrb();
        model->orbSpawnRt = endPoint_;
        model->orbReferenceRt = holder_;
        model->endgameOrbPos = positions;
        auto orbs = ScoreOrbsAnimation().InstantiateScoreOrbs(model);
        for (OrbVFXController* orb : orbs) orb->SetOrbtoInvisible();
        return orbs;
    }

    std::shared_ptr<ScoreOrbsBoardAnimationModel> BoardModel(const std::vector<Vector2>& positions) {
        auto model = std::make_shared<ScoreOrbsBoardAnimationModel>();
        model->orbs = MakeOrbs(positions);
        model->endgameOrbPos = positions;
        model->orbAppearSound = [this] { ++appearSounds_; };
        return model;
    }

    std::shared_ptr<ScoreOrbsEndgameAnimationModel> FlightModel(std::vector<OrbVFXController*> orbs) {
        auto model = std::make_shared<ScoreOrbsEndgameAnimationModel>();
        model->orbs = std::move(orbs);
        model->orbPortalTarget = endPoint_;
        model->orbPortalHitVFX = config_.OrbPortalHitVFX();
        model->orbMoveAndHitSound = [this] { ++hitSounds_; };
        return model;
    }

    // Frames of 10 ms until `seconds` have passed since the last Restart of the clock.
    void StepTo(double seconds) {
        while (elapsed_ + 1e-9 < seconds) {
            Step(0.01);
            elapsed_ += 0.01;
        }
    }

    int Bursts() const { return static_cast<int>(endPoint_->GetGameObject().ChildCount()); }

    VFXConfig config_;
    RectTransform* container_ = nullptr;
    RectTransform* endPoint_ = nullptr;
    RectTransform* holder_ = nullptr;
    double elapsed_ = 0;
    int appearSounds_ = 0;
    int hitSounds_ = 0;
};

TEST_F(ScoreOrbsTest, EveryOrbIsMadeOnItsWordInTheContainer) {
    const auto orbs = MakeOrbs({{-100, 40}, {60, -20}});
    ASSERT_EQ(orbs.size(), 2u);
    for (OrbVFXController* orb : orbs) EXPECT_EQ(orb->GetGameObject().Parent(), &container_->GetGameObject());
    EXPECT_NEAR(orbs[0]->orbParentRt->AnchoredPosition().x, -100, 1e-3);
    EXPECT_NEAR(orbs[0]->orbParentRt->AnchoredPosition().y, 40, 1e-3);
    EXPECT_NEAR(orbs[1]->orbParentRt->AnchoredPosition().x, 60, 1e-3);
    EXPECT_NEAR(orbs[1]->orbParentRt->AnchoredPosition().y, -20, 1e-3);
}

TEST_F(ScoreOrbsTest, FourWordsDriftInTwoWavesAndEvenOrbsWobbleDownFirst) {
    auto model = BoardModel({{-100, 0}, {100, 0}, {-100, 50}, {100, 50}});
    ScoreOrbsBoardAnimation().AnimateScoreOrbsBoardAnimation(model);
    EXPECT_EQ(appearSounds_, 1);   // at once with three words or more
    std::vector<Vector2> start;
    for (OrbVFXController* orb : model->orbs) start.push_back(orb->orbRt->AnchoredPosition());
    auto moved = [&](std::size_t i) { return !(model->orbs[i]->orbRt->AnchoredPosition() == start[i]); };

    StepTo(0.09);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_FALSE(moved(i)) << i;
    StepTo(0.14);   // even orbs from 0.1 s
    EXPECT_TRUE(moved(0));
    EXPECT_TRUE(moved(2));
    EXPECT_FALSE(moved(1));
    EXPECT_FALSE(moved(3));
    StepTo(0.21);
    EXPECT_FALSE(moved(1));
    StepTo(0.26);   // odd orbs from 0.225 s
    EXPECT_TRUE(moved(1));
    EXPECT_TRUE(moved(3));

    StepTo(0.8);    // the first half of each wobble: even down, odd up
    EXPECT_LT(model->orbs[0]->orbLocalRt->LocalPosition().y, 0);
    EXPECT_GT(model->orbs[1]->orbLocalRt->LocalPosition().y, 0);
    // The drift: x by a third of the way to 119, the layers shown.
    StepTo(1.0);
    EXPECT_NEAR(model->orbs[0]->orbRt->AnchoredPosition().x, (119.0f + 100.0f) / 3.0f, 1e-2);
    EXPECT_FLOAT_EQ(model->orbs[0]->GetOrbMaterial()->GetFloat("_Visibility"), 1.0f);
    StepTo(1.85);
    EXPECT_FALSE(model->orbs[0]->GetSharpGlowMeshRenderer()->GetGameObject().ActiveSelf());
}

TEST_F(ScoreOrbsTest, TwoWordsLeaveToOppositeSidesAndTheSoundWaitsForTheSequence) {
    auto model = BoardModel({{0, 20}, {0, -20}});
    auto sequence = ScoreOrbsBoardAnimation().AnimateScoreOrbsBoardYingYangAnimation(model);
    sequence.PrependInterval(1.0f);   // as the level-end service delays it
    EXPECT_EQ(appearSounds_, 0);
    StepTo(0.14);
    EXPECT_FLOAT_EQ(model->orbs[0]->orbRt->AnchoredPosition().x, 0.0f);
    StepTo(0.95);
    EXPECT_EQ(appearSounds_, 0);
    const float right = model->orbs[0]->orbRt->AnchoredPosition().x;
    const float left = model->orbs[1]->orbRt->AnchoredPosition().x;
    EXPECT_GE(right, 50.0f - 0.5f);
    EXPECT_LE(right, 55.0f);
    EXPECT_LE(left, -45.0f + 0.5f);
    EXPECT_GE(left, -50.0f - 0.5f);
    StepTo(1.02);
    EXPECT_EQ(appearSounds_, 1);
}

TEST_F(ScoreOrbsTest, FarOrbsStartEarlierAndArriveFirstWithTheBurst) {
    // 200 and 100 units above the portal point.
    const auto orbs = MakeOrbs({{0, 86}, {0, -14}});
    ScoreOrbsEndgameAnimation().AnimateScoreOrbsEndgameAnimation(FlightModel(orbs));
    EXPECT_EQ(hitSounds_, 1);
    StepTo(0.24);
    EXPECT_FLOAT_EQ(orbs[0]->orbParentRt->LocalRotationZ(), 0.0f);
    StepTo(0.3);
    EXPECT_GT(orbs[0]->orbParentRt->LocalRotationZ(), 0.0f);
    StepTo(0.49);
    EXPECT_FLOAT_EQ(orbs[1]->orbParentRt->LocalRotationZ(), 0.0f);
    StepTo(0.55);
    EXPECT_GT(orbs[1]->orbParentRt->LocalRotationZ(), 0.0f);
    StepTo(1.28);
    EXPECT_EQ(Bursts(), 0);
    EXPECT_LT(orbs[0]->orbParentRt->LocalRotationZ(), 180.0f);
    StepTo(1.32);   // the far orb arrives at 1.3 s, with the burst
    EXPECT_EQ(Bursts(), 1);
    EXPECT_FLOAT_EQ(orbs[0]->orbParentRt->LocalRotationZ(), 180.0f);
    EXPECT_FALSE(orbs[0]->GetOrbMeshRenderer()->Enabled());
    EXPECT_TRUE(orbs[1]->GetOrbMeshRenderer()->Enabled());
    StepTo(2.28);
    EXPECT_LT(orbs[1]->orbParentRt->LocalRotationZ(), 180.0f);
    StepTo(2.32);   // the near one at 2.3 s
    EXPECT_FALSE(orbs[1]->GetOrbMeshRenderer()->Enabled());
    EXPECT_FALSE(orbs[1]->GetGlowMeshRenderer()->GetGameObject().ActiveSelf());

    // Both end on the portal point, at scale 0.4, turned half a circle.
    const Vector2 portal = container_->TransformPoint(ScoreOrbsAnimation::PORTAL_POINT);
    for (OrbVFXController* orb : orbs) {
        const Vector2 at = orb->orbRt->WorldPosition();
        EXPECT_NEAR(at.x, portal.x, 0.05f);
        EXPECT_NEAR(at.y, portal.y, 0.05f);
        EXPECT_FLOAT_EQ(orb->orbRt->LocalScale().x, 0.4f);
        EXPECT_FLOAT_EQ(orb->orbParentRt->LocalRotationZ(), 180.0f);
    }
    EXPECT_EQ(Bursts(), 1);
}

TEST_F(ScoreOrbsTest, TheFarthestOrbIsFoundAndNoOrbsMakeNoFlight) {
    EXPECT_EQ(ScoreOrbsEndgameAnimation::GetOrbIndexWithMaxDistance({}), -1);
    const auto orbs = MakeOrbs({{30, -114}, {0, 0}, {0, -228}, {-60, -114}});
    // (0, 0) and (0, -228) are both 114 away: the first of them wins.
    EXPECT_EQ(ScoreOrbsEndgameAnimation::GetOrbIndexWithMaxDistance(orbs), 1);
    EXPECT_FLOAT_EQ(ScoreOrbsEndgameAnimation::CalculateDistance({0, 0}, {3, 4}), 5.0f);

    // An empty orb list (the fault: the farthest index -1 was used as an index) plays nothing.
    auto sequence = ScoreOrbsEndgameAnimation().AnimateScoreOrbsEndgameAnimation(FlightModel({}));
    StepTo(3);
    EXPECT_EQ(hitSounds_, 0);
    EXPECT_EQ(Bursts(), 0);
}

TEST_F(ScoreOrbsTest, AnOrbOnThePortalPointFliesAsFromFiftyUnits) {
    const auto orbs = MakeOrbs({{0, -114}});
    ScoreOrbsEndgameAnimation().AnimateScoreOrbsEndgameAnimation(FlightModel(orbs));
    StepTo(4.28);
    EXPECT_EQ(Bursts(), 0);
    StepTo(4.32);
    EXPECT_EQ(Bursts(), 1);
    EXPECT_FLOAT_EQ(orbs[0]->orbRt->LocalScale().x, 0.4f);
}

}  // namespace
}  // namespace Game
