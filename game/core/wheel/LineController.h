#pragma once

#include <string>
#include <vector>

namespace Game {

class Letter;
struct TouchModel;

// The connecting lines between picked letters. Until the lines are drawn, it records what the
// writer and the touch controller asked of it ("touch", "add A", "remove A", "clear").
class LineController {
public:
    void HandleTouch(const TouchModel& /*touch*/) { ++touches; }
    void HandleAddLetter(const Letter* letter);
    void HandleRemoveLetter(const Letter* newLastLetter);
    void HandleClear() { calls.emplace_back("clear"); }

    std::vector<std::string> calls;
    int touches = 0;
};

}  // namespace Game
