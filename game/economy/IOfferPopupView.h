#pragma once

#include "game/economy/CoinHolderControllerModel.h"
#include "game/economy/OfferPopupModel.h"
#include "game/ui/popups/BasePopupView.h"

namespace Game {

// The shop's view as its controller sees it.
class IOfferPopupView : public BasePopupView {
public:
    virtual void InitializeOffers(const OfferPopupModel& model) = 0;
    virtual void SetCoinHolder(const CoinHolderControllerModel& model) = 0;

protected:
    IOfferPopupView() = default;
    IOfferPopupView(const IOfferPopupView& other) = default;
};

}  // namespace Game
