/*
 * Colours and fills the koi button's icon, count and badge, and holds its intro as a single
 * sequence. The setters skip a child that is not set. The intro gathers the button's parts, preset
 * and actions into a model, and the sequence it gets back is kept so that a later intro or the
 * destructor can stop it.
 */
#include "game/ui/buttons/KoiCollectionButtonView.h"

#include "game/animations/KoiCollectionButtonIntroAnimation.h"
#include "game/animations/KoiCollectionButtonIntroAnimationModel.h"
#include "game/presentation/AnimationConfig.h"
#include "game/ui/buttons/BaseButtonModel.h"
#include "game/ui/buttons/ButtonBadgeView.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace Game {

void KoiCollectionButtonView::InitializeButton(const BaseButtonModel& model) {
    BaseDoubleIconButtonView::InitializeButton(model);
    // Set after the base has applied the model, so the fixed light blue is the colour that stays.
    if (frontIconImage != nullptr) frontIconImage->SetColor(ICON_COLOR);
    if (currentKoiCountText != nullptr) currentKoiCountText->SetColor(ICON_COLOR);
}

void KoiCollectionButtonView::SetKoiCountText(const std::string& text) {
    if (currentKoiCountText != nullptr) currentKoiCountText->SetText(text);
}

void KoiCollectionButtonView::SetBadgeActive(bool active) {
    if (badgeView != nullptr) badgeView->GetGameObject().SetActive(active);
}

void KoiCollectionButtonView::ToggleBadge(bool on) {
    if (badgeView == nullptr) return;
    badgeView->GetGameObject().SetActive(on);
    // The badge object is already active when its animation starts; switching off hides it at
    // once, with no animation.
    if (on) badgeView->AnimateButtonBadge();
}

bool KoiCollectionButtonView::BadgeShown() const { return badgeView != nullptr && badgeView->GetGameObject().ActiveSelf(); }

void KoiCollectionButtonView::AnimateButtonIntro(const VFXConfig* vfxConfig, const AnimationConfig* animationConfig,
                                                 const BaseButtonModel::Action& onStartCallback,
                                                 const BaseButtonModel::Action& onCompleteCallback,
                                                 const BaseButtonModel::Action& introSound) {
    (void)vfxConfig;
    SetBadgeActive(false);
    KoiCollectionButtonIntroAnimationModel model;
    model.buttonRt = SelfRectTransform();
    model.badgeText = currentKoiCountText;
    model.iconImage = frontIconImage;
    model.rippleMaterial = rippleMaterial;
    // Without a config the model keeps its own default preset.
    if (animationConfig != nullptr) model.primaryAnimationPreset = animationConfig->EmphasizedAppearAnimation();
    // Add is called on a const list and its result is used, so the caller's start action does not
    // gain the sound.
    model.onStartCallback = onStartCallback.Add(introSound);
    model.onCompleteCallback = onCompleteCallback;
    // The old intro has to stop before its handle is overwritten, or nothing here could kill it
    // later.
    _introSequence.Kill();
    _introSequence = KoiCollectionButtonIntroAnimation::AnimateButtonIntro(model);
}

void KoiCollectionButtonView::RemapReferences(const Platform::Engine::CloneMap& map) {
    BaseDoubleIconButtonView::RemapReferences(map);
    // A copied button holds the source's badge and text pointers until this runs; rippleMaterial
    // is shared between copies and needs no remapping.
    map.Remap(badgeView);
    map.Remap(currentKoiCountText);
}

}  // namespace Game
