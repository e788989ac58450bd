#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/quest/DailyQuestKoiProgressData.h"
#include "game/quest/DailyQuestProgressData.h"
#include "game/ui/buttons/KoiCollectionButtonModel.h"

namespace Game {

struct FishRuntimeDatum;
enum class DailyQuestServiceState : std::int32_t;

// What the daily quest popup's controller hands its view at each opening: the koi bar's data (in the
// Introduction and NonTimedCollection states only), each row's first quest, the controller's
// handlers for the row chain (next quest, end of a row, the koi bar's move with a row's tokens, a
// gift box reached on the bar), the opening's start, a ripple made, the koi button's model, the
// description line, the current koi, today's completed and remaining quests and the way to a row's
// latest quest data. The koi bar's record is held here and read by the view while it is open.
struct DailyQuestPopupModel {
    std::optional<DailyQuestKoiProgressData> KoiProgressData;
    std::array<DailyQuestProgressData, 3> InitialQuests;
    std::function<void(int placementIndex, int questIndex)> NextQuestRequest;
    std::function<void(int placementIndex)> AnimationCompleteAction;
    bool IsFirstOpen = false;
    std::function<void()> AnimationStartCallback;
    std::function<void(int tokens, std::function<void()> onContinue)> UpdateMainProgressAction;
    DailyQuestServiceState DailyQuestState{};   // Locked
    KoiCollectionButtonViewModel CollectionButtonViewModel;
    std::string IntroductionProgressText;
    std::shared_ptr<FishRuntimeDatum> CurrentFishRuntimeData;
    std::function<void()> OpenIntroPopupAction;
    bool HasUnseenKoi = false;
    std::function<void()> RippleCreated;
    bool IsUnlockedDate = false;
    std::int32_t CompletedQuestCount = 0;
    std::int32_t RemainingQuestCount = 0;
    std::function<std::optional<DailyQuestProgressData>(int row)> GetLatestQuestData;
    std::function<void(int step, std::function<void()> onContinue)> OnGiftBoxStepReached;
};

}  // namespace Game
