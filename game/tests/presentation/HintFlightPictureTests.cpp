// The hint orb in the picture: an off-screen frame of a packaged level half-way through a hint's
// flight shows the orb's glow between the hint button and the hinted cell.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <tuple>

#include "framework/context/Context.h"
#include "framework/context/RootContextCreator.h"
#include "game/core/levels/Cell.h"
#include "game/core/levels/Level.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/HintTutorialItem.h"
#include "game/presentation/AnimationConfig.h"
#include "game/presentation/HintAnimation.h"
#include "game/presentation/OrbVFXController.h"
#include "game/presentation/VFXConfig.h"
#include "game/shell/utilities/HintOrbConstants.h"
#include "game/tests/support/PlayFixture.h"
#include "game/ui/buttons/BaseSoviButtonView.h"
#include "game/ui/buttons/HintButtonController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/BaseRenderer.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tests/support/OffscreenFrame.h"

namespace Game {
namespace {

using Platform::Engine::Color32;
using Platform::Engine::RectTransform;
using Platform::Engine::Vector3;

// A packaged level after the tutorial one, with a hint flying from the hint button to a cell of its
// first word as the board's effect service starts it for a press of the hint button.
class HintFlightPictureTest : public Tests::PlayFixture {
protected:
    void Run(double seconds) { StepFrames(static_cast<int>(seconds * 60 + 0.5)); }

    // The hint button's controller: in the context of the wide gameplay buttons, below the UI's.
    static HintButtonController* HintButton(Lanmere::Tandrel::Context& context) {
        for (Lanmere::Tandrel::Context* child : context.ChildContexts()) {
            if (child == nullptr) continue;
            if (auto* found = child->Resolve<HintButtonController>(nullptr, Lanmere::Tandrel::ServiceType::DEFAULT_ID, false)) {
                return found;
            }
            if (auto* found = HintButton(*child)) return found;
        }
        return nullptr;
    }
};

// The brightest pixel in a square of `radius` around a screen point.
int Brightest(const Platform::Engine::Texture2D& frame, Vector3 at, int radius) {
    int best = 0;
    for (int dx = -radius; dx <= radius; dx += 2) {
        for (int dy = -radius; dy <= radius; dy += 2) {
            const Color32 p = Platform::Engine::Tests::ScreenPixel(frame, static_cast<int>(at.x) + dx, static_cast<int>(at.y) + dy);
            best = std::max(best, p.r + p.g + p.b);
        }
    }
    return best;
}

TEST_F(HintFlightPictureTest, TheHintOrbIsSeenBetweenTheButtonAndTheCell) {
    StartGame();
    ASSERT_EQ(PlayLevels(1).levels, 1);
    // A player past the hint's tutorial, whose level screen shows the hint button.
    Lanmere::Tandrel::RootContextCreator::ProjectContext().Resolve<PlayerInventory>()->Add<HintTutorialItem>(1, "test");
    for (int i = 0; i < 1200 && App().Scenes().ActiveSceneName() != "Game"; ++i) Step();   // past the tutorial level
    Level* level = WaitForLevel();
    ASSERT_NE(level, nullptr);
    Run(3);   // the level's entrance is over
    auto* hintButton = HintButton(*GameUI());
    ASSERT_NE(hintButton, nullptr);
    ASSERT_NE(hintButton->GetView(), nullptr);
    Cell* cell = level->Words.front().Cells.front();
    const auto& effects = *GameUI()->Resolve<VFXConfig>();
    const auto& presets = *GameUI()->Resolve<AnimationConfig>();
    const HintOrbConstants constants;
    auto model = std::make_shared<HintAnimationModel>();
    model->hintCell = cell;
    model->cellRt = &cell->rect();
    model->hintOrbParent = hintButton->GetView()->SelfRectTransform();
    model->hintOrb = effects.GameplayHintOrbVFXController();
    model->hintCellParticle = effects.CellHintVFX();
    model->hintOrbAppearAnimationPreset = presets.hintAnimationOrbAppearPreset;
    model->hintOrbAnimationMovementPreset = presets.hintAnimationOrbMovementPreset;
    model->hintOrbSpawnPositionYOffset = HintOrbConstants::Of(constants.spawnPositionYOffsets, HintUsageSource::HintButton);
    model->hintOrbInitialMovementYOffset = HintOrbConstants::Of(constants.initialMovementYOffset, HintUsageSource::HintButton);
    model->orbMovementDuration = HintOrbConstants::Of(constants.movementDuration, HintUsageSource::HintButton);
    HintAnimation animation;
    animation.AnimateHintAnimation(model);
    auto* orb = model->hintOrbParent->GetGameObject().GetComponentInChildren<OrbVFXController>();
    ASSERT_NE(orb, nullptr);
    RectTransform* flying = std::get<0>(orb->GetOrbTransforms());

    // Half-way through the flight: the orb is off both ends, and its glow shows there.
    Run(presets.hintAnimationOrbAppearPreset.displacementDuration + model->orbMovementDuration * 0.5);
    const Vector3 button = model->hintOrbParent->GetGameObject().Position();
    const Vector3 target = cell->GetGameObject().Position();
    const Vector3 at = flying->GetGameObject().Position();
    EXPECT_GT(at.y, button.y + 20);
    EXPECT_LT(at.y, target.y - 20);
    auto frame = Platform::Engine::Tests::RenderOffscreen();
    const int glow = Brightest(*frame, at, 6);
    const int beside = Brightest(*frame, {at.x + 150, at.y, 0}, 6);
    EXPECT_GT(glow, beside + 120) << "the orb's glow stands out of what is beside it";
    EXPECT_GT(glow, 500);

    // The trail's head is at the orb, not a frame's flight behind it: drawn without the orb's own
    // glow, the trail still lights the orb's middle.
    const auto* trail = orb->lineRenderer;
    ASSERT_NE(trail, nullptr);
    ASSERT_GT(trail->PositionCount(), 1);
    const Vector3 head = trail->GetPosition(0);
    const Vector3 orbAt = orb->orbLocalRt->GetGameObject().Position();
    EXPECT_NEAR(head.x, orbAt.x, 0.5f);
    EXPECT_NEAR(head.y, orbAt.y, 0.5f);
    orb->orbLocalRt->GetGameObject().SetActive(false);
    const auto bare = Platform::Engine::Tests::RenderOffscreen();
    orb->orbLocalRt->GetGameObject().SetActive(true);
    for (Platform::Engine::MeshRenderer* part : {orb->GetGlowMeshRenderer(), orb->GetOrbMeshRenderer(), orb->GetSharpGlowMeshRenderer(), orb->GetGlowRingMeshRenderer()}) {
        if (part != nullptr) part->SetEnabled(false);
    }
    const auto trailOnly = Platform::Engine::Tests::RenderOffscreen();
    EXPECT_GT(Brightest(*trailOnly, at, 4), Brightest(*bare, at, 4) + 60) << "the trail reaches the orb's middle";
}

}  // namespace
}  // namespace Game
