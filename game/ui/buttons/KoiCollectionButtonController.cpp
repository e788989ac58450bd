/*
 * Passes the popup's calls on to the koi view and keeps its own copy of the badge flag. The view
 * is reached through one interface pointer, found once in the constructor and null when the view
 * does not implement it, so each use checks it first. The flag is written before that check, so
 * HasBadge() answers from the last model or badge call even without a koi view.
 */
#include "game/ui/buttons/KoiCollectionButtonController.h"

#include <string>

#include "game/ui/buttons/BaseButtonModel.h"
#include "game/ui/buttons/BaseSoviButtonView.h"
#include "game/ui/buttons/IKoiCollectionButtonView.h"
#include "game/ui/buttons/KoiCollectionButtonModel.h"

namespace Game {

KoiCollectionButtonController::KoiCollectionButtonController(BaseSoviButtonView* view)
    : BaseButtonController(view), _collectionButtonView(dynamic_cast<IKoiCollectionButtonView*>(view)) {}

void KoiCollectionButtonController::InitializeButton(const BaseButtonModel& model) {
    BaseButtonController::InitializeButton(model);
    const auto* typed = dynamic_cast<const KoiCollectionButtonViewModel*>(&model);
    // Another model type has had the base wiring by now, and leaves the flag, the badge and the
    // count as they were.
    if (typed == nullptr) return;
    _hasBadge = typed->HasBadge;
    if (_collectionButtonView == nullptr) return;
    _collectionButtonView->SetBadgeActive(_hasBadge);
    _collectionButtonView->SetKoiCountText(std::to_string(typed->KoiCount));
}

// Refreshes the badge alone; a changed koi count has to go through InitializeButton.
void KoiCollectionButtonController::UpdateButtonState(const KoiCollectionButtonViewModel& model) {
    _hasBadge = model.HasBadge;
    if (_collectionButtonView != nullptr) _collectionButtonView->SetBadgeActive(_hasBadge);
}

void KoiCollectionButtonController::ShowWithIntroAnimation(const VFXConfig* vfxConfig, const AnimationConfig* animationConfig,
                                                           const BaseButtonModel::Action& onStart,
                                                           const BaseButtonModel::Action& onComplete,
                                                           const BaseButtonModel::Action& introSound) {
    // The koi view hides its badge for the intro while _hasBadge stays as it was, so HasBadge()
    // can be true with no badge on screen until ShowBadgeAnimated or another badge update.
    if (_collectionButtonView != nullptr) {
        _collectionButtonView->AnimateButtonIntro(vfxConfig, animationConfig, onStart, onComplete, introSound);
    }
}

void KoiCollectionButtonController::ShowBadgeAnimated() {
    _hasBadge = true;
    if (_collectionButtonView != nullptr) _collectionButtonView->ToggleBadge(true);
}

void KoiCollectionButtonController::HideBadge() {
    _hasBadge = false;
    if (_collectionButtonView != nullptr) _collectionButtonView->SetBadgeActive(false);
}

}  // namespace Game
