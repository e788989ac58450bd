#pragma once

#include "game/economy/BaseClaimPopupView.h"
#include "game/economy/ClaimPopupModel.h"
#include "game/economy/IClaimPopupView.h"
#include "platform/engine/Component.h"

namespace Game {

extern template class BaseClaimPopupView<IClaimPopupView, ClaimPopupModel>;

// The claim popup's view (BaseClaimPopupView): title, description line in the model's colour,
// reward cards and the tap-to-claim line. Its template is built in code.
class ClaimPopupView final
    : public Platform::Engine::Cloneable<ClaimPopupView, BaseClaimPopupView<IClaimPopupView, ClaimPopupModel>> {
public:
    static ClaimPopupView& MakeTemplate() { return MakeTemplateOf<ClaimPopupView>("ClaimPopupView"); }
    static const ClaimPopupView& Template();
};

}  // namespace Game
