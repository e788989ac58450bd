#pragma once

#include <string>

#include "game/economy/OfferViewModel.h"
#include "game/ui/buttons/BaseButtonModel.h"
#include "platform/engine/math/Color.h"

namespace Game {

// The no-ads icon's colours.
struct NoAdsImageColorModel {
    Platform::Engine::Color IconColor;
    Platform::Engine::Color BackgroundColor;
    Platform::Engine::Color HaloColor;
};

// What the no-ads popup shows: its texts, the restore button, the lifetime offer and the icon's
// colours; the English icon shows for an English player.
struct NoAdPopupModel {
    std::string HeaderText;
    std::string DescriptionText;
    std::string RestorePurchaseText;
    BaseButtonModel RestorePurchaseButtonModel;
    ::Game::OfferViewModel OfferViewModel;
    NoAdsImageColorModel ColorModel;
    bool IsLanguageEnglish = false;
};

// What the second no-ads popup shows: the header, the restore button, the monthly and the lifetime
// offers and the icon's colours.
struct NoAdV2PopupModel {
    std::string HeaderText;
    std::string RestorePurchaseText;
    BaseButtonModel RestorePurchaseButtonModel;
    ::Game::OfferViewModel TimedOfferViewModel;
    ::Game::OfferViewModel PermanentOfferViewModel;
    bool IsLanguageEnglish = false;
    Platform::Engine::Color IconBGColor;
    Platform::Engine::Color SpotlightColor;
};

}  // namespace Game
