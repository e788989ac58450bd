/*
 * Shows one star as lit or unlit by driving the scale and alpha of its images through two tween
 * sequences. SetSelected puts the images into their starting state and hands a lit star to
 * AnimateSelected, while AnimateDeselected runs on a sequence of its own and touches just the
 * empty star. Starting either animation first completes its own earlier run, and OnDestroy kills
 * both.
 */
#include "game/profile/RateUsStarView.h"

#include "framework/tools/SafeListenerExtensions.h"
#include "game/presentation/PresentationTweens.h"
#include "game/ui/buttons/PointerEnterTrigger.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Tweener.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

using Platform::Tween::Ease;
namespace Tweens = PresentationTweens;

void SetScale(Platform::Engine::Image* image, float scale) {
    if (image != nullptr && image->GetRectTransform() != nullptr) image->GetRectTransform()->SetLocalScale({scale, scale, scale});
}

void SetAlpha(Platform::Engine::Image* image, float alpha) {
    if (image == nullptr) return;
    Platform::Engine::Color color = image->GetColor();
    color.a = alpha;
    image->SetColor(color);
}

}  // namespace

void RateUsStarView::SetSelected(bool state, int selectionOrder, const Action& onAnimation) {
    if (_selection.IsActive()) _selection.Complete();
    _selected = state;
    // Both overlays go to alpha 0 before they are activated, so a star waiting out its stagger
    // still looks empty.
    SetAlpha(filledStar, 0);
    SetAlpha(shine, 0);
    if (filledStar != nullptr) filledStar->GetGameObject().SetActive(state);
    if (shine != nullptr) shine->GetGameObject().SetActive(state);
    if (state) {
        AnimateSelected(selectionOrder, onAnimation);
    } else {
        SetAlpha(emptyStar, 1);
        SetScale(emptyStar, 1);
    }
}

void RateUsStarView::AnimateSelected(int order, const Action& onStart) {
    if (_selection.IsActive()) _selection.Complete();
    _selection = Platform::Tween::NewSequence();
    _selection.AppendInterval(STAGGER * static_cast<float>(order));
    // Runs after the wait, so a star of order 2 starts at 0.2 s. onStart fires here and not at the
    // call, which spaces the callbacks of successive stars 0.1 s apart.
    _selection.AppendCallback([this, onStart] {
        SetScale(emptyStar, 1);
        SetScale(filledStar, 0);
        SetScale(shine, 0);
        SetAlpha(filledStar, 0);
        SetAlpha(shine, 0);
        Lanmere::Tandrel::Tools::SafeInvoke(onStart);
    });
    if (emptyStar != nullptr) {
        _selection.Append(Tweens::UniformScale(emptyStar->GetRectTransform(), 0.92f, 0.05f).SetEase(Ease::OutSine));
        _selection.Join(Tweens::GraphicAlpha(emptyStar, 0, 0.05f).SetEase(Ease::InSine));
    }
    if (filledStar != nullptr) {
        _selection.Append(Tweens::UniformScale(filledStar->GetRectTransform(), 1, PRESET_SECONDS).SetEase(Ease::OutBack));
        _selection.Join(Tweens::GraphicAlpha(filledStar, 1, 0.2f).SetEase(Ease::OutSine));
    }
    if (shine != nullptr) {
        _selection.Join(Tweens::UniformScale(shine->GetRectTransform(), 1, PRESET_SECONDS).SetEase(Ease::OutBack));
        _selection.Join(Tweens::GraphicAlpha(shine, shineAlpha, 0.2f).SetEase(Ease::OutSine));
    }
    // For order 2 this lands at 0.2 + 0.05 = 0.25 s, as the empty star's fade ends: its scale
    // returns to 1 while it is transparent, so the jump is not seen.
    _selection.InsertCallback(STAGGER * static_cast<float>(order) + 0.05f, [this] { SetScale(emptyStar, 1); });
}

void RateUsStarView::AnimateDeselected(int index) {
    if (emptyStar == nullptr) return;
    if (_emptyStarSequence.IsActive()) _emptyStarSequence.Complete();
    _emptyStarSequence = Platform::Tween::NewSequence();
    _emptyStarSequence.AppendInterval(STAGGER * static_cast<float>(index));
    // The star stays visible until its turn: with index 3 it vanishes at 0.3 s and is back at full
    // scale by 0.6 s.
    _emptyStarSequence.AppendCallback([this] { SetScale(emptyStar, 0); });
    _emptyStarSequence.Append(Tweens::UniformScale(emptyStar->GetRectTransform(), 1, PRESET_SECONDS).SetEase(Ease::OutBack));
}

void RateUsStarView::RemapReferences(const Platform::Engine::CloneMap& map) {
    Cloneable::RemapReferences(map);
    map.Remap(emptyStar);
    map.Remap(filledStar);
    map.Remap(shine);
    map.Remap(eventTrigger);
}

void RateUsStarView::OnDestroy() {
    // The callbacks capture this, so neither sequence may outlive the component.
    _selection.Kill();
    _emptyStarSequence.Kill();
}

}  // namespace Game
