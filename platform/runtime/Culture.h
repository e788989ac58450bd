#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Platform {

// Language-dependent text rules through ICU: letter case and culture-aware comparison of UTF-8 texts.
//
// Case mapping works letter by letter with Unicode's simple mappings, as the system's base library
// does (so "ß" stays "ß" in upper case and a text keeps its number of letters). Turkish and Azerbaijani
// ("tr", "az") map i ↔ İ and ı ↔ I. The invariant culture leaves "ı" unchanged in upper case and "İ"
// in lower case, as the base library's invariant rules do; other cultures take Unicode's mappings
// (ı → I, İ → i). Malformed UTF-8 reads as U+FFFD.
//
// Comparison uses ICU's collation for the language (root collation for the invariant culture).
class Culture {
public:
    enum class CompareOptions { None = 0, IgnoreCase = 1 };

    // A culture by language tag: "tr", "tr-TR", "en_US", "de". "" is the invariant culture.
    // A tag ICU cannot read throws std::invalid_argument.
    explicit Culture(std::string_view name);
    ~Culture();
    Culture(Culture&&) noexcept;
    Culture& operator=(Culture&&) noexcept;

    static const Culture& Invariant();

    // The tag in its canonical form ("tr-TR"); "" for the invariant culture.
    const std::string& Name() const { return name_; }
    bool IsInvariant() const { return name_.empty(); }

    std::string ToUpper(std::string_view text) const;
    std::string ToLower(std::string_view text) const;

    // Negative, zero or positive as a sorts before, with or after b.
    int Compare(std::string_view a, std::string_view b, CompareOptions options = CompareOptions::None) const;

    // The value with `decimals` decimals, rounded as NumberText::Fixed does, written with this
    // culture's decimal separator and minus sign and without group separators, as the base
    // library's "F<decimals>" format: 299 with 2 decimals is "299.00" in English, "299,00" in
    // Russian. Digits are always ASCII; a culture ICU has no symbols for writes the invariant form.
    std::string FormatFixed(double value, int decimals) const;

    // The full name of the month (1 to 12) as a date format writes it alone ("MMMM"): "April" in
    // English, "avril" in French; the invariant culture writes the English names. A month outside
    // 1 to 12 gives "".
    std::string MonthName(int month) const;
    // The month's abbreviated name (1 to 12) as a date writes it ("MMM"): "Mar" in English, "mars"
    // in French; "" outside 1 to 12.
    std::string MonthAbbreviation(int month) const;

    // The culture that number texts of the running program follow when none is named (the system's
    // current culture): the invariant culture until SetCurrent names another. Main thread.
    static const Culture& Current();
    // A tag ICU cannot read throws std::invalid_argument and keeps the current culture.
    static void SetCurrent(std::string_view name);

private:
    struct Impl;

    std::string name_;
    bool turkishCasing_ = false;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Platform
