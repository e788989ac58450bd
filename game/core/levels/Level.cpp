/*
 * Answers questions about a level's word lists: which extra words it accepts, which board word is
 * longest and how many saved words are on the board. The extra words are split out of O on first
 * use and kept, while the other results are worked out on each call.
 */
#include "game/core/levels/Level.h"

#include <algorithm>

#include "platform/runtime/Utf.h"

namespace Game {

const std::vector<std::string>& Level::OtherWords() {
    if (!_otherWords) {
        std::vector<std::string> words;
        std::string_view rest = O;
        for (;;) {
            const auto comma = rest.find(',');
            // On the last entry comma is npos and substr takes all that is left. "ab,,cd" gives
            // "ab", "" and "cd"; an empty O gives one empty entry.
            words.emplace_back(rest.substr(0, comma));
            if (comma == std::string_view::npos) break;
            rest.remove_prefix(comma + 1);
        }
        _otherWords = std::move(words);
    }
    return *_otherWords;
}

bool Level::IsOtherWord(std::string_view text) {
    const auto& words = OtherWords();
    return std::find(words.begin(), words.end(), text) != words.end();
}

void Level::Initialize() {
    std::size_t longest = 0;
    const Word* kept = nullptr;
    for (const Word& word : Words) {
        const std::size_t length = Platform::Utf::CodePointCount(word.GetValue());
        // The strict comparison lets the earliest of equally long words win.
        if (length > longest) {
            longest = length;
            kept = &word;
        }
    }
    if (kept != nullptr) LongestWordLength = kept->GetValue();
}

std::int32_t Level::CountFoundWords(const std::vector<std::string>& foundWords) const {
    return static_cast<std::int32_t>(std::count_if(Words.begin(), Words.end(), [&foundWords](const Word& word) {
        return std::any_of(foundWords.begin(), foundWords.end(),
                           [&word](const std::string& text) { return word.IsSavedAs(text); });
    }));
}

}  // namespace Game
