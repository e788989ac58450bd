#pragma once

#include "game/ui/popups/BasePopupView.h"

namespace Game {

struct CoinHolderControllerModel;
struct OfferPopupModel;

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
