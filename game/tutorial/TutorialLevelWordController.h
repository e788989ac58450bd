#pragma once

#include <string_view>
#include <vector>

#include "game/core/words/BaseWordController.h"

namespace Game {

struct NewGameEvent;

// Judges the tutorial level's spelled words with its own simpler rules: an accepted extra word
// counts at any time (again: found again); otherwise, until one of the two words the swipe tutorial
// shows (the first horizontal and the first vertical board word) is found, every other text is
// not found; after that a board word counts by its main spelling only (found again when found).
// Not found: fewer than 3 letters is invalid input without a sound, else the wrong-word sound and
// WordNotFoundEvent. Hints do nothing here, and there are no alternative spellings, no crossing
// completion, no feedback ribbon and no three-letter toast. The gate never closes again while the
// scene lives. Scene service of the tutorial level, registered as BaseWordController. Main thread only.
class TutorialLevelWordController final : public BaseWordController {
public:
    static constexpr int MIN_WORD_LENGTH = 3;

    void FollowEvents() override;
    void UnfollowEvents() override;
    void HintUsed(Cell& /*cell*/) override {}
    void MultipleHintUsed(const std::vector<Cell*>& /*cells*/) override {}
    void CheckWord(std::string_view text, bool fromLinkedWord) override;

    bool FirstWordFound() const { return _firstWordFound; }

private:
    void OnNewGame(const NewGameEvent& event) { SetGame(event); }
    bool IsTutorialWord(std::string_view text) const;
    void NotFound(std::string_view text);

    bool _firstWordFound = false;
};

}  // namespace Game
