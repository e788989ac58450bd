#include "platform/runtime/Culture.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/stringpiece.h>
#include <unicode/uchar.h>

#include <mutex>
#include <stdexcept>

#include "platform/runtime/Utf.h"

namespace Platform {

// The ICU locale, and its collators made on first use (one per strength).
struct Culture::Impl {
    icu::Locale locale;
    std::once_flag once;
    std::unique_ptr<icu::Collator> tertiary;
    std::unique_ptr<icu::Collator> secondary;

    void MakeCollators() {
        UErrorCode status = U_ZERO_ERROR;
        tertiary.reset(icu::Collator::createInstance(locale, status));
        if (U_FAILURE(status) || !tertiary) throw std::runtime_error("no collation for this culture");
        tertiary->setStrength(icu::Collator::TERTIARY);
        secondary.reset(tertiary->clone());
        if (!secondary) throw std::bad_alloc();
        secondary->setStrength(icu::Collator::SECONDARY);
    }
};

namespace {

constexpr UChar32 DottedCapitalI = 0x0130;
constexpr UChar32 DotlessSmallI = 0x0131;

template <class Map>
std::string MapLetters(std::string_view text, Map map) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) Utf::AppendUtf8(out, char32_t(map(UChar32(Utf::DecodeNext(text, i)))));
    return out;
}

}  // namespace

Culture::Culture(std::string_view name) : impl_(std::make_unique<Impl>()) {
    std::string tag(name);
    for (char& c : tag) {
        if (c == '_') c = '-';
    }
    if (!tag.empty()) {
        UErrorCode status = U_ZERO_ERROR;
        impl_->locale = icu::Locale::forLanguageTag(tag, status);
        if (U_FAILURE(status) || impl_->locale.isBogus()) {
            throw std::invalid_argument("unknown culture \"" + std::string(name) + "\"");
        }
        status = U_ZERO_ERROR;
        name_ = impl_->locale.toLanguageTag<std::string>(status);
        if (U_FAILURE(status)) name_ = tag;
        const std::string_view language = impl_->locale.getLanguage();
        turkishCasing_ = language == "tr" || language == "az";
    } else {
        impl_->locale = icu::Locale::getRoot();
    }
}

Culture::~Culture() = default;
Culture::Culture(Culture&&) noexcept = default;
Culture& Culture::operator=(Culture&&) noexcept = default;

const Culture& Culture::Invariant() {
    static const Culture invariant("");
    return invariant;
}

std::string Culture::ToUpper(std::string_view text) const {
    if (turkishCasing_) return MapLetters(text, [](UChar32 c) { return c == 'i' ? DottedCapitalI : u_toupper(c); });
    if (IsInvariant()) return MapLetters(text, [](UChar32 c) { return c == DotlessSmallI ? c : u_toupper(c); });
    return MapLetters(text, [](UChar32 c) { return u_toupper(c); });
}

std::string Culture::ToLower(std::string_view text) const {
    if (turkishCasing_) return MapLetters(text, [](UChar32 c) { return c == 'I' ? DotlessSmallI : u_tolower(c); });
    if (IsInvariant()) return MapLetters(text, [](UChar32 c) { return c == DottedCapitalI ? c : u_tolower(c); });
    return MapLetters(text, [](UChar32 c) { return u_tolower(c); });
}

int Culture::Compare(std::string_view a, std::string_view b, CompareOptions options) const {
    std::call_once(impl_->once, [this] { impl_->MakeCollators(); });
    const icu::Collator& collator =
        options == CompareOptions::IgnoreCase ? *impl_->secondary : *impl_->tertiary;
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult result = collator.compareUTF8(
        icu::StringPiece(a.data(), int32_t(a.size())), icu::StringPiece(b.data(), int32_t(b.size())), status);
    if (U_FAILURE(status)) throw std::runtime_error("text comparison failed");
    return result == UCOL_LESS ? -1 : (result == UCOL_GREATER ? 1 : 0);
}

}  // namespace Platform
