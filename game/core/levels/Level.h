// Names fixed by the level format and the system, which read oddly here (game/README.md has them all):
// - The level is called "game": NewGameEvent starts a level and carries it in its field `Game`,
//   StartGame and SaveGameEvent are the level's; GameMode::Game is the normal levels.
// - L is the wheel letters, W x H the grid, O the accepted extra words separated by "," (a Word's O
//   is its orientation); LongestWordLength holds the longest word's current form, not a length.
// - A level ends in five verbs, in order: pass (AdminLevelPassEvent, admin only), found
//   (LastWordFound, raising LastWordFoundEvent), complete (OnLevelComplete: the end sequence starts),
//   finish (FinishLevel: save and level cache deleted), end (SendLevelEndEvent, raising
//   CompleteLevelEvent, which opens the end-of-level screen).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/core/levels/Word.h"
#include "sdk/core/json/JsonMarkers.h"

namespace Game {

// One puzzle: the wheel letters L (one character per letter), the board words in placement order
// (the seed word, the longest, first), the grid size W x H of a crossed board, the accepted extra
// words O separated by ",", whether three-letter extra words count (Ctlw) and the level's Id (its
// unique name, optionally "_" and a variant suffix). A level asset stores L, Words, W, H, O, Ctlw
// and Id; FoundExtras and LongestWordLength are play state, also kept in the level cache.
// The record a level source hands out is the one it holds: callers keep a pointer, nobody copies.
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

    // O split at every "," on the first read (nothing trimmed, empty entries kept), then kept: a
    // later change of O does not change it.
    const std::vector<std::string>& OtherWords();
    void SetOtherWords(std::vector<std::string> words) { _otherWords = std::move(words); }
    // Whether `text` is one of OtherWords (exact comparison).
    bool IsOtherWord(std::string_view text);
    // LongestWordLength := GetValue() of the first strictly longest word (in characters); kept as
    // it is when there are no words.
    void Initialize();
    // How many board words the in-level save's found words name (Word::IsSavedAs), each counted
    // once however often it is named; texts that name no board word count for nothing.
    std::int32_t CountFoundWords(const std::vector<std::string>& foundWords) const;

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

private:
    std::optional<std::vector<std::string>> _otherWords;   // not part of the stored level
};

}  // namespace Game
