#pragma once

#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

// Conversions between UTF-8 (the text of the whole tree), UTF-16 (what the system counts when it
// gives a text's length) and UTF-32 (one element per code point, for letter-by-letter work).
//
// Malformed input never fails: each maximal ill-formed part of a UTF-8 sequence (a stray continuation
// byte, a lead byte without its continuations, an overlong form, an encoded surrogate, a value above
// U+10FFFF) reads as one U+FFFD, as the Unicode standard recommends; so do unpaired UTF-16 surrogates
// and UTF-32 values that are not Unicode scalar values.
namespace Platform::Utf {

inline constexpr char32_t Replacement = U'\uFFFD';

// Decodes the code point that starts at `position` and moves `position` past it. `position` must
// be below text.size().
char32_t DecodeNext(std::string_view text, std::size_t& position);
// Appends the UTF-8 form of a code point (U+FFFD for a surrogate or a value above U+10FFFF).
void AppendUtf8(std::string& out, char32_t codePoint);

std::u16string ToUtf16(std::string_view utf8);
std::u32string ToUtf32(std::string_view utf8);
std::string ToUtf8(std::u16string_view utf16);
std::string ToUtf8(std::u32string_view utf32);

// The number of UTF-16 units the text takes (2 for a code point outside the basic plane).
std::size_t Utf16Length(std::string_view utf8);
std::size_t CodePointCount(std::string_view utf8);
bool IsValid(std::string_view utf8);
// The text with every malformed part replaced by U+FFFD.
std::string Sanitize(std::string_view utf8);

// The code points of a UTF-8 text, in order: `for (char32_t c : Utf::CodePoints(word))`.
// Views the text; the text must outlive it.
class CodePoints {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = char32_t;
        using difference_type = std::ptrdiff_t;
        using pointer = const char32_t*;
        using reference = char32_t;

        Iterator() = default;
        char32_t operator*() const { return current_; }
        // Byte offset of the current code point in the text.
        std::size_t Offset() const { return position_; }
        Iterator& operator++() {
            position_ = next_;
            Load();
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return position_ == other.position_; }

    private:
        friend class CodePoints;
        Iterator(std::string_view text, std::size_t position) : text_(text), position_(position) { Load(); }
        void Load() {
            if (position_ < text_.size()) {
                next_ = position_;
                current_ = DecodeNext(text_, next_);
            }
        }

        std::string_view text_;
        std::size_t position_ = 0;
        std::size_t next_ = 0;
        char32_t current_ = 0;
    };

    explicit CodePoints(std::string_view text) : text_(text) {}
    Iterator begin() const { return Iterator(text_, 0); }
    Iterator end() const { return Iterator(text_, text_.size()); }

private:
    std::string_view text_;
};

}  // namespace Platform::Utf
