/*
 * Gathers the player's state into a plain model and turns that into labelled text rows for the
 * help centre. Build reads the inventory, the settings and the SDK's static accessors at the
 * moment it is called. Rows and SendFeedback work from the model alone, so a contact shows the
 * state at Build time even if coins or volumes change before it is sent.
 */
#include "game/profile/FeedbackMailSender.h"

#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/AccuracySegmentationItem.h"
#include "game/economy/items/CoinItem.h"
#include "game/economy/items/HintItem.h"
#include "game/profile/DailyQuestSupportSnapshot.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/shell/settings/SettingsService.h"
#include "sdk/core/config/Language.h"
#include "sdk/core/localization/Localization.h"
#include "sdk/device/DeviceClass.h"
#include "sdk/device/DeviceClassifier.h"
#include "sdk/device/HelpCenter.h"
#include "sdk/device/NotificationManager.h"
#include "sdk/monetization/purchases/Purchaser.h"

namespace Game {
namespace {

using Lanmere::Corvane::Tools::Support::MailInfo;

// Capitalised, unlike the lowercase true and false inside the "DQ" snapshot.
std::string MailBooleanText(bool value) { return value ? "True" : "False"; }

}  // namespace

FeedbackExtraInfoModel FeedbackExtraInfoModel::Build(PlayerInventory& inventory, const SettingsService* settings,
                                                     const DailyQuestService* quests, std::string level, std::string screen,
                                                     std::string selection) {
    FeedbackExtraInfoModel model;
    model.Level = std::move(level);
    model.Lang = Lanmere::Corvane::GameData::LanguageName(Lanmere::Corvane::Tools::Localization::GetLanguage());
    model.Coins = inventory.Get<CoinItem>();
    model.HintCount = inventory.Get<HintItem>();
    model.AccuracySegment = inventory.Get<AccuracySegmentationItem>();
    model.Screen = std::move(screen);
    model.ActionSheetSelection = std::move(selection);
    // Without settings the three flags keep their false defaults, so the mail reads "False" for
    // them, just as it does for a volume of 0.
    if (settings != nullptr) {
        model.IsSoundOn = settings->GetSoundVolume() > 0;
        model.IsAmbientOn = settings->GetAmbientSoundVolume() > 0;
        model.IsMusicOn = settings->GetMusicVolume() > 0;
    }
    // The permission and the game mode travel as enum numbers, so reordering either enum changes
    // what the "NS" and "GM" rows mean.
    model.NotificationStatus = static_cast<std::int32_t>(Lanmere::Corvane::Tools::NotificationManager::GetPermissionStatus());
    model.GameMode = static_cast<std::int32_t>(LevelInfo::GetGameMode());
    const auto deviceClass = Lanmere::Corvane::Tools::DeviceClassifier::GetDeviceType();
    // Unknown becomes -1 whatever its own enum value is; the other classes go out as their enum
    // number.
    model.TierIndex = deviceClass == Lanmere::Corvane::Tools::DeviceClass::Unknown ? -1 : static_cast<std::int32_t>(deviceClass);
    model.IsPurchaser = Lanmere::Corvane::IAP::Purchaser::GetPurchaseCount() > 0;
    // A null quest service is accepted here and gives the text "null".
    model.DailyQuestSnapshot = DailyQuestSupportSnapshot::Build(quests);
    return model;
}

// Labels and order are set here, not by the model's field order: "H" comes before "C" although
// Coins is declared first. A new model field reaches the mail only once it has a row here.
std::vector<MailInfo> FeedbackMailSender::Rows(const FeedbackExtraInfoModel& model) {
    return {
        {"L", model.Level},
        {"Lang", model.Lang},
        {"H", std::to_string(model.HintCount)},
        {"C", std::to_string(model.Coins)},
        {"Acc", std::to_string(model.AccuracySegment)},
        {"Scr", model.Screen},
        {"Opt", model.ActionSheetSelection},
        {"S", MailBooleanText(model.IsSoundOn)},
        {"A", MailBooleanText(model.IsAmbientOn)},
        {"M", MailBooleanText(model.IsMusicOn)},
        {"NS", std::to_string(model.NotificationStatus)},
        {"GM", std::to_string(model.GameMode)},
        {"T", std::to_string(model.TierIndex)},
        {"P", MailBooleanText(model.IsPurchaser)},
        {"DQ", model.DailyQuestSnapshot},
    };
}

void FeedbackMailSender::SendFeedback(const FeedbackExtraInfoModel& model) {
    Lanmere::Corvane::Tools::Support::HelpCenter::GetSupport(Rows(model));
}

}  // namespace Game
