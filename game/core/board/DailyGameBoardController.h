#pragma once

#include "game/core/board/GameBoardController.h"

namespace Game {

class StreakService;

// The board controller of the daily puzzle: after each found word it asks for the praise ribbon
// when the last word is found on a day the streak was achieved, or when the third word is found.
// The streak service is app-wide and outlives it.
class DailyGameBoardController final : public GameBoardController {
public:
    void Inject(Lanmere::Tandrel::Injector& in);

    void OnWordFound(const WordFoundEvent& event) override;
    Cell* GetHintCell() override { return GameBoardController::GetHintCell(); }

    // The praise ribbon's word length for the daily board's messages.
    static constexpr std::int32_t FEEDBACK_WORD_LENGTH = 10;
    static constexpr std::int32_t FEEDBACK_FOUND_WORD_COUNT = 3;

private:
    StreakService* _streakService = nullptr;
};

}  // namespace Game
