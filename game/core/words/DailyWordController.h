#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/core/words/BaseWordController.h"

namespace Game {

// The word check of the daily puzzle: a board word is found by its main form only (no alternative
// forms, no difficulties, no minimum length, no crossing words); any other text is an extra word
// when the level's extra list holds it (Ctlw plays no part). A rejected text of three or more
// characters whose length differs from the level's word length (the first word's) shows the
// word-length toast with that length.
class DailyWordController : public BaseWordController {
public:
    void FollowEvents() override;
    void UnfollowEvents() override;
    void CheckWord(std::string_view text, bool fromLinkedWord) override;

    std::int32_t CurrentLevelWordLength() const { return _currentLevelWordLength; }

private:
    void OnNewGameEvent(const NewGameEvent& event);
    void NotFound(std::string_view text);
    void WordFound(Word& word, bool fromLinkedWord);
    // A word completed by hints is checked by its main form.
    std::string HintedWordText(const Word& word) const override;

    std::int32_t _currentLevelWordLength = 0;
};

}  // namespace Game
