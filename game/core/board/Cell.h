#pragma once

#include <cstdint>
#include <vector>

#include "framework/pools/IDespawnable.h"
#include "platform/engine/Cloneable.h"

namespace Game {

struct Word;

// One letter square of the board, a pooled scene component: its place in the grid (column x, row
// y from the top-left), the board words through it and whether its letter is found, hinted or
// reserved for a reveal in flight (pre-hinted), and whether it holds a free hint. The board
// creator sets x, y, intersectionCount and words when it spawns the cell; the word model, the
// board controller and the hints change the flags. Despawning resets every field.
// `words` points at Word records of the level in play, which outlive the board's cells.
class Cell : public Platform::Engine::Cloneable<Cell>, public Lanmere::Tandrel::Pool::IDespawnable {
public:
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool found = false;
    bool hinted = false;
    bool preHinted = false;
    bool cellFoundHintHolder = false;
    std::int32_t intersectionCount = 0;   // board words through the cell
    std::vector<Word*> words;             // in the order the board creator placed them

    // None of found, hinted, preHinted.
    bool IsHintable() const { return !found && !hinted && !preHinted; }
    void SetFound() { SetFoundBools(); }
    // found, with hinted and preHinted cleared.
    void SetFoundBools();
    void SetHinted() { hinted = true; }
    // Settles every open word of the cell on its main form, then reserves the cell.
    void SetPreHinted();
    void SetCellFoundHintHolder(bool holder) { cellFoundHintHolder = holder; }
    // Clears found, hinted, preHinted and the holder flag.
    void SetBoolDefaults();

    void OnDespawn() override;
};

}  // namespace Game
