#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/words/BaseWordController.h"

namespace Game {

// The word check of the normal mode and the arena. Texts under three characters are invalid
// input. Otherwise the board words are searched in order, each asked ShouldGoToExtra and then
// IsSameWord (which may lower a Hard word's Health); the first match is found, or found again. With
// no match, the text is an extra word when it is in the level's extra list or the other form of a
// board word the difficulty rules do not take as that word; a three-letter extra word counts only
// in a level that allows them (Ctlw), else the player is told so by a toast.
//
// A found word may complete crossing words (all their cells found or hinted): those are found too,
// with FromLinkedWord true, their events coming between the first word's FeedbackMessageEvent and
// its WordFoundEvent.
class GameWordController : public BaseWordController {
public:
    void FollowEvents() override;
    void UnfollowEvents() override;
    void CheckWord(std::string_view text, bool fromLinkedWord) override;

private:
    void OnNewGame(const NewGameEvent& event) { SetGame(event); }
    void NotFound(std::string_view text, bool isExtra);
    void WordFound(Word& word, bool fromLinkedWord, std::string_view text);
    void CheckOtherLinkedWords(const std::vector<std::string>& texts);
};

}  // namespace Game
