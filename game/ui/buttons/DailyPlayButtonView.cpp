/*
 * Fills in a badge on the play button and animates it on request. SetupSolvedStateBadge has to
 * succeed before PlayBadgeAnim does anything, and _isSolved is the state that links them.
 */
#include "game/ui/buttons/DailyPlayButtonView.h"

#include "game/core/levels/LevelDifficultyBadgeModel.h"
#include "game/presentation/EndGameAuxiliaryElementAnimation.h"
#include "game/ui/buttons/PlayButtonBadgeColorModel.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Sequence.h"

namespace Game {

void DailyPlayButtonView::SetupSolvedStateBadge(const LevelDifficultyBadgeModel& model,
                                                const PlayButtonBadgeColorModel& colors) {
    // Without the image or the text nothing is written and the button stays unsolved, so
    // PlayBadgeAnim never starts with a part that was missing here.
    if (badgeImage == nullptr || solvedText == nullptr) return;
    solvedText->SetText(model.DifficultyText);
    badgeImage->SetColor(colors.BadgeColor);
    if (strokeImage != nullptr) strokeImage->SetColor(colors.StrokeColor);
    // The text is set before this measurement, since the width depends on it: a preferred width of
    // 84 gives a badge 100 wide. The height is kept.
    if (auto* rect = badgeImage->GetGameObject().GetComponent<Platform::Engine::RectTransform>())
        rect->SetSizeDelta({SolvedTextPreferredWidth() + BADGE_TEXT_PADDING, rect->SizeDelta().y});
    _isSolved = true;
}

// Hides the badge only; _isSolved keeps its value.
void DailyPlayButtonView::DisableBadge() {
    if (badgeImage != nullptr) badgeImage->GetGameObject().SetActive(false);
}

void DailyPlayButtonView::PlayBadgeAnim(float delay) {
    if (!_isSolved) return;
    EndGameAuxiliaryElementAnimation::AnimateHardBadge(HardBadgeAnimationModel(solvedText, badgeImage, hardBadgeAnimationCurve, delay));
}

float DailyPlayButtonView::SolvedTextPreferredWidth() const {
    return solvedText != nullptr ? solvedText->PreferredWidth() : 0.0f;
}

void DailyPlayButtonView::RemapReferences(const Platform::Engine::CloneMap& map) {
    RoundedButtonView::RemapReferences(map);
    map.Remap(solvedText);
    map.Remap(badgeImage);
    map.Remap(strokeImage);
}

}  // namespace Game
