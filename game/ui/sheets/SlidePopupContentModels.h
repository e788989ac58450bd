#pragma once

#include <functional>
#include <string>

#include "game/ui/buttons/BaseButtonModel.h"
#include "game/ui/buttons/BaseTextButtonModel.h"
#include "game/ui/sheets/BaseSlidePopupModel.h"
#include "platform/engine/math/Color.h"

namespace Game {

// The confirmation with two buttons ("AreYouSure"): its texts, the content's own height, the two
// buttons and the text colours. Cancel always closes the sheet, after its own click action.
class AreaYouSureSlideContentModel final : public BaseSlidePopupModel {
public:
    std::string Title;
    std::string Description;
    float PanelHeight = 0;
    BaseTextButtonModel SureButtonModel;
    BaseTextButtonModel CancelButtonModel;
    Platform::Engine::Color TitleColor;
    Platform::Engine::Color DescriptionColor;
};

// The cloud sign-in prompt ("CloudLogin"); IsGoogle picks the provider's icon on its button.
class CloudLoginSlideContentModel final : public BaseSlidePopupModel {
public:
    std::string Title;
    std::string Description;
    BaseTextButtonModel SignInButtonModel;
    Platform::Engine::Color LightMediumContrastPrimary;
    Platform::Engine::Color LightPrimary;
    bool IsGoogle = false;
};

// The signed-in account prompt ("CloudAccount"): sign out, and delete the account.
class CloudAccountSlideContentModel final : public BaseSlidePopupModel {
public:
    std::string Title;
    std::string Description;
    BaseTextButtonModel SignOutButtonModel;
    BaseButtonModel DeleteAccountButton;
    Platform::Engine::Color LightMediumContrastPrimary;
    Platform::Engine::Color LightPrimary;
    bool IsGoogle = false;
};

// The exit confirmations ("ExitPopup", "ExitMiniGame"): what confirm and cancel do is their
// models' click actions.
class ExitSlidePopupViewModel final : public BaseSlidePopupModel {
public:
    std::string Title;
    std::string Description;
    Platform::Engine::Color LightMediumContrastPrimary;
    Platform::Engine::Color LightPrimary;
    BaseTextButtonModel ConfirmButtonModel;
    BaseTextButtonModel CancelButtonModel;
};

// The redeem-code entry ("Redeem"): the entered code goes to OnConfirmButtonClick. ButtonColor is
// carried for the senders; no view reads it.
class RedeemSlideContentModel final : public BaseSlidePopupModel {
public:
    std::string Title;
    std::string ButtonText;
    Platform::Engine::Color HeaderColor;
    Platform::Engine::Color InputTextColor;
    Platform::Engine::Color ButtonColor;
    Platform::Engine::Color PassiveTextColor;
    std::function<void(const std::string&)> OnConfirmButtonClick;
    std::function<void()> OnConfirmButtonPressed;
    std::function<void()> OnConfirmButtonReleased;
};

// The in-game rewarded sheet's colours: its strokes, its fills and its two texts.
struct RewardedAdPopupColorModel {
    Platform::Engine::Color StrokeColor;
    Platform::Engine::Color FillColor;
    Platform::Engine::Color TitleTextColor;
    Platform::Engine::Color DescriptionTextColor;
};

// The in-game rewarded sheet ("RewardedAd"): its texts, the watch button and the colours.
class RewardedPopupSlideViewModel final : public BaseSlidePopupModel {
public:
    std::string Title;
    std::string Description;
    BaseTextButtonModel WatchAdButtonModel;
    RewardedAdPopupColorModel ColorModel;
};

// The share sheet of a finished weekly event ("BotanicShare", "KintsugiShare"): its title in its
// colour, the share and save buttons with their colours, and what runs once the content is shown.
class ShareSlidePopupViewModel : public BaseSlidePopupModel {
public:
    std::string Title;
    Platform::Engine::Color TitleColor;
    BaseTextButtonModel ShareButtonModel;
    BaseTextButtonModel SaveButtonModel;
    std::function<void()> OnOpenCallback;
};

// The finished plant's share sheet ("BotanicShare").
class ShareBotanicSlidePopupViewModel final : public ShareSlidePopupViewModel {};

// The mended vase's share sheet ("KintsugiShare").
class ShareKintsugiSlidePopupViewModel final : public ShareSlidePopupViewModel {};

}  // namespace Game
