/*
 * Feeds a level's found words and its finish into DailyQuestService through two event listeners.
 * Initialize decides once whether they are attached, and Dismiss detaches them only if they were,
 * so the handlers can use the service pointer without testing it again.
 */
#include "game/daily/DailyQuestInGameService.h"

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "game/core/levels/Word.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/quest/DailyQuestService.h"
#include "game/shell/events/LastWordFoundEvent.h"
#include "game/shell/events/WordFoundEvent.h"
#include "platform/runtime/Utf.h"

namespace Game {

void DailyQuestInGameService::Inject(Lanmere::Tandrel::Injector& in) {
    in(_dailyQuestService, false);
    in(_playerInventory, false);
}

void DailyQuestInGameService::Initialize() {
    if (_dailyQuestService == nullptr) return;
    // Runs even when the quest turns out inactive, and before the activity check, so that whatever
    // it changes in the service already counts there.
    _dailyQuestService->DataControl();
    if (!_dailyQuestService->RemoteConfigActive()) return;
    FollowEvent<WordFoundEvent>(this, TANDREL_LISTENER(this, &DailyQuestInGameService::OnWordFound));
    FollowEvent<LastWordFoundEvent>(this, TANDREL_LISTENER(this, &DailyQuestInGameService::OnLastWordFound));
    _subscribed = true;
}

void DailyQuestInGameService::Dismiss() {
    // Covers a Dismiss after an Initialize that returned early, and a second Dismiss.
    if (!_subscribed) return;
    _subscribed = false;
    UnfollowEvent<WordFoundEvent>(this, TANDREL_LISTENER(this, &DailyQuestInGameService::OnWordFound));
    UnfollowEvent<LastWordFoundEvent>(this, TANDREL_LISTENER(this, &DailyQuestInGameService::OnLastWordFound));
}

void DailyQuestInGameService::OnWordFound(const WordFoundEvent& found) {
    if (found.Word == nullptr) return;
    _dailyQuestService->OnWordFound(static_cast<std::int32_t>(Platform::Utf::Utf16Length(found.Word->V)));
}

void DailyQuestInGameService::OnLastWordFound() { _dailyQuestService->OnCompleteLevel(); }

}  // namespace Game
