/*
 * Applies a chapter model to one label: a disabled model hides it, an enabled one activates, fills
 * and fades it. A view without a label does nothing.
 */
#include "game/menu/UpcomingChapterTextView.h"

#include "game/menu/PublicRelationsService.h"
#include "game/presentation/PresentationTweens.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweener.h"

namespace Game {

void UpcomingChapterTextView::InitializeView(const UpcomingChapterTextModel& model) {
    if (!model.IsEnabled) {
        CloseView();
        return;
    }
    if (chapterText == nullptr) return;
    chapterText->GetGameObject().SetActive(true);
    chapterText->SetText(model.ChapterString);
    chapterText->SetColor(model.ChapterTextColor);
    // The model is const, so a copy of its animation part receives this view's own label.
    UpcomingChapterTextAnimationModel animation = model.AnimationModel;
    animation.ChapterText = chapterText;
    // Started after SetColor, which writes the label's alpha too and would otherwise disturb the
    // fade.
    PresentationTweens::GraphicAlphaFrom(animation.ChapterText, 0, REVEAL_DURATION).SetDelay(animation.Delay);
}

void UpcomingChapterTextView::CloseView() {
    if (chapterText != nullptr) chapterText->GetGameObject().SetActive(false);
}

void UpcomingChapterTextView::RemapReferences(const Platform::Engine::CloneMap& map) {
    Cloneable::RemapReferences(map);
    map.Remap(chapterText);
}

}  // namespace Game
