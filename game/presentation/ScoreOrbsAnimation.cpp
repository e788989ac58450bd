/*
 * Creates the score orbs and puts each on its word. The container is found two levels above the
 * model's spawn point, and each orb made there is sorted over the surrounding canvas, positioned
 * and added to the model's list. The board animations later read that list together with the word
 * positions.
 */
#include "game/presentation/ScoreOrbsAnimation.h"

#include "game/presentation/OrbVFXController.h"
#include "game/presentation/ScoreOrbsAnimationModels.h"
#include "platform/engine/BaseRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Sequence.h"

namespace Game {

using Platform::Engine::RectTransform;
using Platform::Engine::Vector2;

namespace {

// The orbs' renderers are sorted apart from the canvas they sit in: they draw on the sorting layer of
// the end-of-level screen's canvas, above its own order, so that the screen never covers them.
void DrawOverCanvas(OrbVFXController& orb, const RectTransform& container) {
    Platform::Engine::Canvas* canvas = container.GetGameObject().GetComponentInParent<Platform::Engine::Canvas>();
    if (canvas == nullptr) return;
    // A nested canvas that does not override sorting is drawn with its root, so the root's layer
    // and order are the ones to beat.
    Platform::Engine::Canvas& sorting = canvas->IsRootCanvas() || canvas->OverrideSorting() ? *canvas : canvas->RootCanvas();
    const std::string layer = sorting.SortingLayerName();
    const int order = sorting.SortingOrder();
    for (Platform::Engine::BaseRenderer* renderer : orb.GetGameObject().GetComponentsInChildren<Platform::Engine::BaseRenderer>(true)) {
        renderer->SetSortingLayerName(layer);
        // Adding keeps the orb's own renderers in their relative order: on a canvas of order 10,
        // renderers at 1 and 2 become 11 and 12. Running this twice on one orb would add the
        // canvas order twice.
        renderer->SetSortingOrder(order + renderer->SortingOrder());
    }
}

}  // namespace

std::vector<OrbVFXController*> ScoreOrbsAnimation::InstantiateScoreOrbs(std::shared_ptr<ScoreOrbsAnimationModel> model) {
    SetModel(model);
    // Cleared before the early return, so a failed call answers an empty list and not the orbs of
    // an earlier one.
    model->orbs.clear();
    RectTransform* spawn = model->orbSpawnRt;
    RectTransform* container = spawn != nullptr && spawn->ParentRect() != nullptr ? spawn->ParentRect()->ParentRect() : nullptr;
    if (model->scoreOrb == nullptr || container == nullptr) return model->orbs;
    const RectTransform* holder = model->orbReferenceRt;
    const RectTransform* board = model->orbReferenceRt2;
    for (const Vector2& position : model->endgameOrbPos) {
        OrbVFXController* orb = InstantiateOneShotOrbVFXController(model->scoreOrb, &container->GetGameObject());
        if (orb == nullptr || orb->orbParentRt == nullptr) continue;
        DrawOverCanvas(*orb, *container);
        if (holder != nullptr) {
            // The position is in the holder's space, so going through world space stays right when
            // holder and container have different frames. Depth is set to 0.
            const Vector2 world = holder->TransformPoint(position);
            orb->GetGameObject().SetPosition({world.x, world.y, 0});
        } else {
            // Without a holder the position is used as an anchored one, raised by half the board's
            // height: (40, -100) on a board 600 high gives (40, 200). Without a board the lift is
            // 0.
            const float lift = board != nullptr ? board->GetRect().height * 0.5f : 0.0f;
            orb->orbParentRt->SetAnchoredPosition({position.x, position.y + lift});
        }
        model->orbs.push_back(orb);
    }
    return model->orbs;
}

}  // namespace Game
