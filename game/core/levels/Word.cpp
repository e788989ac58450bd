/*
 * Decides what a swiped text does to a board word and keeps the word's play state. Difficulty
 * selects the rule, SettledOn narrows it to one form, and Health counts down the swipes an open
 * Hard word still needs. ShouldGoToExtra changes nothing, whereas IsSameWord can lower Health, so
 * the extra-word question has to come first.
 */
#include "game/core/levels/Word.h"

#include "game/core/levels/Cell.h"

namespace Game {

void Word::SetFound(std::string_view text) {
    const std::string_view form = text.empty() ? std::string_view(V) : text;
    Found = true;
    SettledOn = form == V ? 1 : -1;
    Health = 0;
    for (Cell* cell : Cells) {
        if (cell != nullptr) cell->SetFound();
    }
}

void Word::SetWordDifficulty(WordDifficulty difficulty) {
    if (A.empty()) {
        Difficulty = WordDifficulty::Default;
        Health = 1;
        return;
    }
    Difficulty = difficulty;
    Health = difficulty == WordDifficulty::Hard ? 2 : 1;
}

void Word::SettleWord(std::int32_t value) {
    // The first settlement stands. Health 1 also spares a Hard word its extra swipe.
    if (SettledOn != 0) return;
    SettledOn = value;
    Health = 1;
}

bool Word::IsSameWord(std::string_view text) {
    if (text != A && text != V) return false;
    switch (Difficulty) {
        case WordDifficulty::Easy:
            if (SettledOn == -1) return text == A;
            if (SettledOn == 1) return text == V;
            return true;
        case WordDifficulty::Hard:
            return HandleDifficultWordCheck(text);
        default:
            return text == V;
    }
}

bool Word::HandleDifficultWordCheck(std::string_view text) {
    if (SettledOn == -1) return text == A;
    if (SettledOn == 1) return text == V;
    // Traced from Health 2: the first matching swipe returns false and leaves 1, the second
    // returns true and leaves 0.
    if (Health == 1) {
        Health = 0;
        return true;
    }
    if (Health == 2) {
        Health = 1;
        return false;
    }
    return true;
}

bool Word::ShouldGoToExtra(std::string_view text) const {
    if (A.empty()) return false;
    switch (Difficulty) {
        case WordDifficulty::Hard:
            return HandleDifficultForExtraWord(text);
        case WordDifficulty::Easy:
            if (SettledOn == -1) return text == V;
            if (SettledOn == 1) return text == A;
            return false;
        default:
            return false;
    }
}

bool Word::HandleDifficultForExtraWord(std::string_view text) const {
    if (SettledOn == -1) return text == V;
    if (SettledOn == 1) return text == A;
    // This must be read before HandleDifficultWordCheck lowers Health to 1, or the first swipe
    // would count neither as an extra word nor as a find.
    if (Health == 2) return text == A || text == V;
    return false;
}

}  // namespace Game
