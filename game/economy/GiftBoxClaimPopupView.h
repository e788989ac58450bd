#pragma once

#include "game/economy/BaseClaimPopupView.h"
#include "game/economy/GiftClaimPopupViewModel.h"
#include "game/economy/IGiftBoxClaimPopupView.h"
#include "platform/engine/Component.h"

namespace Game {

extern template class BaseClaimPopupView<IGiftBoxClaimPopupView, GiftClaimPopupViewModel>;

// The gift-box claim popup's view (BaseClaimPopupView): the claim popup's view without the
// description line, amounts shown bare, a missing card template only warned about. Its template is
// built in code.
class GiftBoxClaimPopupView final
    : public Platform::Engine::Cloneable<GiftBoxClaimPopupView,
                                         BaseClaimPopupView<IGiftBoxClaimPopupView, GiftClaimPopupViewModel>> {
public:
    static GiftBoxClaimPopupView& MakeTemplate() { return MakeTemplateOf<GiftBoxClaimPopupView>("GiftBoxClaimPopupView"); }
    static const GiftBoxClaimPopupView& Template();
};

}  // namespace Game
