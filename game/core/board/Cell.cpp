#include "game/core/board/Cell.h"

#include "game/core/levels/Word.h"

namespace Game {

void Cell::SetFoundBools() {
    found = true;
    hinted = false;
    preHinted = false;
}

void Cell::SetPreHinted() {
    for (Word* word : words) {
        if (word != nullptr) word->SettleWord(1);
    }
    preHinted = true;
}

void Cell::SetBoolDefaults() {
    found = false;
    hinted = false;
    preHinted = false;
    cellFoundHintHolder = false;
}

void Cell::OnDespawn() {
    SetBoolDefaults();
    intersectionCount = 0;
    words.clear();
}

}  // namespace Game
