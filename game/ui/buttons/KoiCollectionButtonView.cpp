#include "game/ui/buttons/KoiCollectionButtonView.h"

#include "game/ui/buttons/ButtonBadgeView.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace Game {

void KoiCollectionButtonView::InitializeButton(const BaseButtonModel& model) {
    BaseDoubleIconButtonView::InitializeButton(model);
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
    if (on) badgeView->AnimateButtonBadge();
}

bool KoiCollectionButtonView::BadgeShown() const { return badgeView != nullptr && badgeView->GetGameObject().ActiveSelf(); }

void KoiCollectionButtonView::AnimateButtonIntro(const VFXConfig* vfxConfig, const AnimationConfig* animationConfig,
                                                 const BaseButtonModel::Action& onStartCallback,
                                                 const BaseButtonModel::Action& onCompleteCallback,
                                                 const BaseButtonModel::Action& introSound) {
    SetBadgeActive(false);
    BaseDoubleIconButtonView::AnimateButtonIntro(vfxConfig, animationConfig, nullptr, onStartCallback, onCompleteCallback, introSound);
}

void KoiCollectionButtonView::RemapReferences(const Platform::Engine::CloneMap& map) {
    BaseDoubleIconButtonView::RemapReferences(map);
    map.Remap(badgeView);
    map.Remap(currentKoiCountText);
}

}  // namespace Game
