#pragma once

#include <string>
#include <string_view>

namespace Platform::Display {

// Arabic text made ready for a renderer that lays text out left to right. Fix joins the letters
// into their contextual presentation forms (ICU's Arabic shaping: letters shaped, lam-alef
// ligatures, in logical order), drops the vowel marks (tashkeel) unless asked to keep them, writes
// European digits as Arabic-Indic ones when asked, and then puts the text into display order: the
// whole text reversed, except that runs of digits and Latin letters (with the spaces and
// punctuation between them) keep their own left-to-right order. Lines ("\n") are reversed each on
// their own and stay in their order; a Latin-only line comes back unchanged. ICU is opened by the
// first call; when it cannot be, the letters stay unjoined and the rest is done. Any thread.
class ArabicShaping {
public:
    ArabicShaping() = delete;

    static std::string Fix(std::string_view text, bool showTashkeel, bool useHinduNumbers);
    // Whether ICU's shaping answered on the last call of this thread (false when it is missing).
    static bool ShapedLastCall();
};

}  // namespace Platform::Display
