#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sdk/device/MailInfo.h"

namespace Game {

class DailyQuestService;
class PlayerInventory;
class SettingsService;

// What a support contact carries about the player, in the order of its mail rows.
struct FeedbackExtraInfoModel {
    std::string Level;
    std::string Lang;
    std::int32_t Coins = 0;
    std::int32_t HintCount = 0;
    std::int32_t AccuracySegment = 0;
    std::string Screen;
    std::string ActionSheetSelection;
    bool IsSoundOn = false;
    bool IsAmbientOn = false;
    bool IsMusicOn = false;
    std::int32_t NotificationStatus = 0;
    std::int32_t GameMode = 0;
    std::int32_t TierIndex = -1;
    bool IsPurchaser = false;
    std::string DailyQuestSnapshot;

    // The player's facts now: the SDK's text language, coins, hints and accuracy segment, the three
    // volumes, the notification permission, the game mode, the device class (−1 when unknown), whether
    // a purchase was ever completed and the daily-quest snapshot; the contact's level, screen and option.
    static FeedbackExtraInfoModel Build(PlayerInventory& inventory, const SettingsService* settings, const DailyQuestService* quests,
                                        std::string level, std::string screen, std::string selection);
};

// Turns a support contact into its fifteen labelled rows ("L", "Lang", "H", "C", "Acc", "Scr", "Opt",
// "S", "A", "M", "NS", "GM", "T", "P", "DQ"; booleans as "True"/"False") and hands them to the SDK's
// help centre, which opens the FAQ or composes the support mail.
struct FeedbackMailSender {
    static std::vector<Lanmere::Corvane::Tools::Support::MailInfo> Rows(const FeedbackExtraInfoModel& model);
    static void SendFeedback(const FeedbackExtraInfoModel& model);
};

}  // namespace Game
