#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Utf.h"

namespace Game {

// The characters of a word's form, one text per code point, for its cells' letters.
inline std::vector<std::string> SplitLetters(std::string_view word) {
    std::vector<std::string> letters;
    std::size_t position = 0;
    while (position < word.size()) {
        std::string letter;
        Platform::Utf::AppendUtf8(letter, Platform::Utf::DecodeNext(word, position));
        letters.push_back(std::move(letter));
    }
    return letters;
}

}  // namespace Game
