// Names fixed by the level format and the system, which read oddly here (game/README.md has them all):
// - V is the word's main form, A its alternative form ("" when none), O its orientation, C the
//   position code of its first letter (column * 100 + row).
// - IsSameWord is no plain comparison: an open Hard word's first matching swipe lowers its Health
//   (that swipe counts as an extra word, the next one finds it). Ask ShouldGoToExtra first.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sdk/core/json/JsonMarkers.h"

namespace Game {

class Cell;

// How a board word runs; 2 and 3 mark a bonus word laid out like 0 and 1.
enum class Orientation : std::int32_t { Horizontal = 0, Vertical = 1, BonusHorizontal = 2, BonusVertical = 3 };

// How strictly a word with an alternative form is judged.
enum class WordDifficulty : std::int32_t { Default = 0, Easy = 1, Hard = 2 };

// The names the JSON reader accepts besides the numbers.
constexpr auto EnumMembers(Orientation) {
    return std::array{std::pair{Orientation::Horizontal, std::string_view("Horizontal")},
                      std::pair{Orientation::Vertical, std::string_view("Vertical")},
                      std::pair{Orientation::BonusHorizontal, std::string_view("BonusHorizontal")},
                      std::pair{Orientation::BonusVertical, std::string_view("BonusVertical")}};
}
constexpr auto EnumMembers(WordDifficulty) {
    return std::array{std::pair{WordDifficulty::Default, std::string_view("Default")},
                      std::pair{WordDifficulty::Easy, std::string_view("Easy")},
                      std::pair{WordDifficulty::Hard, std::string_view("Hard")}};
}

// One board word of a level: its main form V (one cell per character), an optional alternative
// form A of the same length ("" when none), its orientation and the position code of its first
// letter (column * 100 + row, from the top-left). A level asset stores V, A, O and C; the other
// fields are play state. Cells are the board's pooled cell components, owned by the board: they
// are set by the board creator, live no longer than the board and are not part of the record.
//
// Judging a swiped text: the word controller asks ShouldGoToExtra before IsSameWord for each word.
// A Default word is found by V only. An Easy word is found by either form while open, and by its
// settled form only once settled (the other form then counts as an extra word). An open Hard word
// (Health 2) takes one swipe of either form as an extra word (IsSameWord lowers Health to 1) and
// is found by the next; once settled it behaves like an Easy one. Texts compare exactly.
struct Word {
    bool Found = false;
    std::int32_t SettledOn = 0;   // 0 open, 1 settled on V, -1 settled on A
    std::string V;
    std::string A;
    Orientation O = Orientation::Horizontal;
    std::int32_t C = 0;
    std::int32_t Health = 0;      // 2 Hard and not yet swiped, 1 the next matching swipe finds it, 0 found
    std::vector<Cell*> Cells;
    WordDifficulty Difficulty = WordDifficulty::Default;
    std::vector<std::string> NeighboringWords;  // V of every crossing word

    std::int32_t X() const { return C / 100; }
    std::int32_t Y() const { return C % 100; }
    bool B() const { return static_cast<std::int32_t>(O) > 1; }
    bool IsHorizontal() const { return (static_cast<std::int32_t>(O) & ~2) == 0; }
    bool IsVertical() const { return (static_cast<std::int32_t>(O) & ~2) == 1; }

    // The form the word shows: A when settled on A, else V.
    const std::string& GetValue() const { return SettledOn == -1 ? A : V; }
    // Found through `text` (V when empty): settled on V when the text is V, else on A, Health 0,
    // and every cell marked found in letter order.
    void SetFound(std::string_view text);
    // Whether a found word's text in the in-level save names this word: its V, or its A when it
    // has one.
    bool IsSavedAs(std::string_view text) const { return text == V || (!A.empty() && text == A); }
    // Default with Health 1 when the word has no A, whatever `difficulty` is; otherwise
    // `difficulty` with Health 2 for Hard and 1 for the others.
    void SetWordDifficulty(WordDifficulty difficulty);
    // Only while open: settles on `value` (1 V, -1 A) with Health 1.
    void SettleWord(std::int32_t value);
    // Whether `text` finds the word now; may lower an open Hard word's Health.
    bool IsSameWord(std::string_view text);
    // Whether `text`, though it does not find the word, counts as an extra word as one of its forms.
    bool ShouldGoToExtra(std::string_view text) const;
    bool HandleDifficultWordCheck(std::string_view text);
    bool HandleDifficultForExtraWord(std::string_view text) const;

    template <class Visitor>
    void Describe(Visitor& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("Found", Found);
        v("SettledOn", SettledOn);
        v("V", V);
        v("A", A);
        v("O", O);
        v("C", C);
        v("Health", Health);
        v("Difficulty", Difficulty);
        v("NeighboringWords", NeighboringWords);
    }
};

}  // namespace Game
