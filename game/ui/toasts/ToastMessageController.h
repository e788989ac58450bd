// Stand-in: shows the toasts with their texts, under a cooldown (comes with the UI kit)
#pragma once

#include <string>
#include <vector>

namespace Game {

// Stand-in of the toast service, as far as word checking and the wheel use it: the swipe hint
// ("SwipeTutorialText"), the no-three-letter-words toast
// ("No3LetterText") and the daily word-length toast ("DailyWordCountMessage", showing the letter
// count). Nothing is shown here; each toast asked for is recorded with its text key and count, in
// call order. The toast views, their texts and the cooldown come with the UI kit.
class ToastMessageController {
public:
    struct Shown {
        std::string key;       // the localisation key of the toast's text
        int letterCount = 0;   // the count shown in it, 0 when it shows none
    };

    void DisplaySwipeMessage() { shown.push_back({"SwipeTutorialText", 0}); }
    void DisplayNoThreeLetters() { shown.push_back({"No3LetterText", 0}); }
    void DisplayWordLengthWrong(int letterCount) { shown.push_back({"DailyWordCountMessage", letterCount}); }

    std::vector<Shown> shown;
};

}  // namespace Game
