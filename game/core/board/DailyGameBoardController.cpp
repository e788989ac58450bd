/*
 * Runs the base handling of a found word, which updates wordsLeft, and then sends at most one
 * feedback message.
 */
#include "game/core/board/DailyGameBoardController.h"

#include "framework/context/ContextExtensions.h"
#include "game/daily/StreakService.h"
#include "game/shell/events/FeedbackMessageEvent.h"

namespace Game {

void DailyGameBoardController::Inject(Lanmere::Tandrel::Injector& in) {
    in(_streakService);
    GameBoardController::Inject(in);
}

void DailyGameBoardController::OnWordFound(const WordFoundEvent& event) {
    GameBoardController::OnWordFound(event);
    // The last word on a streak day takes precedence over the third-word case. With 8 words and
    // wordsLeft at 5, 8 - 5 = 3 sends the other message.
    if (wordsLeft == 0 && _streakService->StreakAchievedToday()) {
        SendEvent(this, FeedbackMessageEvent{{}, FEEDBACK_WORD_LENGTH, true, true});
    } else if (static_cast<std::int32_t>(words.size()) - wordsLeft == FEEDBACK_FOUND_WORD_COUNT) {
        SendEvent(this, FeedbackMessageEvent{{}, FEEDBACK_WORD_LENGTH, true, false});
    }
}

}  // namespace Game
