#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/levels/Word.h"
#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// One puzzle: the wheel letters L (one character per letter), the board words in placement order
// (the seed word, the longest, first), the grid size W x H of a crossed board, the accepted extra
// words O separated by ",", whether three-letter extra words count (Ctlw) and the level's Id (its
// unique name, optionally "_" and a variant suffix). A level asset stores L, Words, W, H, O, Ctlw
// and Id; FoundExtras and LongestWordLength are play state, also kept in the level cache.
struct Level {
    std::string L;
    std::vector<Word> Words;
    std::vector<std::string> FoundExtras;
    std::string LongestWordLength;  // despite its name the longest word's current form
    std::int32_t W = 0;
    std::int32_t H = 0;
    std::string O;
    bool Ctlw = false;
    std::string Id;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("L", L);
        v("Words", Words);
        v("FoundExtras", FoundExtras);
        v("LongestWordLength", LongestWordLength);
        v("W", W);
        v("H", H);
        v("O", O);
        v("Ctlw", Ctlw);
        v("Id", Id);
    }
};

}  // namespace Game
