/*
 * Rewrites Arabic text so that an element laying out left to right shows it in the right order,
 * using the element's own layout to find the line breaks. Start finds the element and joins the
 * kind's signal and live list, which OnDestroy leaves again; these two are shared by all
 * components of the kind. Update rewrites the text directly, while FixArabicText goes through a
 * routine that also records the state ForceFix compares against. The signal leads to
 * FixArabicText, so a class-wide request takes one frame to be raised and another to be carried
 * out.
 */
#include "game/ui/rtl/BaseArabicText.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "framework/tools/SafeListenerExtensions.h"
#include "game/ui/rtl/ArabicPlainText.h"
#include "game/ui/rtl/ArabicRichText.h"
#include "platform/display/ArabicShaping.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/runtime/Utf.h"

namespace Game {
namespace {

// The pieces of the text between single separators, empty pieces kept.
std::vector<std::u32string> SplitAt(std::u32string_view text, char32_t separator) {
    // Text without a separator, even empty text, gives one piece, and "a  b" gives "a", "", "b".
    // Keeping the empty pieces preserves blank lines and repeated spaces when the pieces are
    // joined again.
    std::vector<std::u32string> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        pieces.emplace_back(text.substr(start, end == std::u32string_view::npos ? text.size() - start : end - start));
        if (end == std::u32string_view::npos) return pieces;
        start = end + 1;
    }
}

std::u32string JoinReversed(std::vector<std::u32string> pieces) {
    // The pieces were taken by value, so reversing them leaves the caller's list alone: "a", "b",
    // "c" becomes "c b a".
    std::reverse(pieces.begin(), pieces.end());
    std::u32string joined;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) joined += U' ';
        joined += pieces[i];
    }
    return joined;
}

bool IsWhiteSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == U'\f' || c == U'\v'; }

std::u32string Trimmed(const std::u32string& text) {
    std::size_t start = 0;
    std::size_t end = text.size();
    while (start < end && IsWhiteSpace(text[start])) ++start;
    while (end > start && IsWhiteSpace(text[end - 1])) --end;
    return text.substr(start, end - start);
}

Platform::Engine::Vector2 ScreenSize() {
    return {static_cast<float>(Platform::Engine::Screen::Width()), static_cast<float>(Platform::Engine::Screen::Height())};
}

}  // namespace

BaseArabicText::BaseArabicText() : OldScreenRect(ScreenSize()) {}

// Copies the settings and references but not the remembered layout, the counter or attached_. The
// copy has not joined the signal or the live list, so attached_ must start false for it.
BaseArabicText::BaseArabicText(const BaseArabicText& other)
    : Component(other),
      Text(other.Text),
      ShowTashkeel(other.ShowTashkeel),
      UseHinduNumbers(other.UseHinduNumbers),
      txt(other.txt),
      rectTransform(other.rectTransform),
      OldScreenRect(ScreenSize()) {}

void BaseArabicText::FixTextForUI() {
    if (txt == nullptr) return;
    if (Text.empty()) {
        txt->SetText("");
        return;
    }
    // Shaping comes before wrapping because joined letters change the widths. UTF-32 gives one
    // element per code point, so the line starts can be used as indexes.
    std::u32string shaped = Platform::Utf::ToUtf32(Platform::Display::ArabicShaping::Fix(Text, ShowTashkeel, UseHinduNumbers));
    std::erase(shaped, U'\r');
    txt->SetText("");
    std::u32string result;
    for (const std::u32string& paragraph : SplitAt(shaped, U'\n')) {
        // The words in reading order, so that the element wraps them from the first one.
        const std::u32string reading = JoinReversed(SplitAt(paragraph, U' '));
        // The element must really hold this text for its layout to give the line starts; the final
        // text replaces it at the end. All line starts are used before the next SetText changes
        // the layout.
        txt->SetText(Platform::Utf::ToUtf8(reading));
        const std::vector<int>& starts = txt->Layout().lineStarts;   // laid out now
        for (std::size_t k = 0; k < starts.size(); ++k) {
            // Starts outside the text are clamped, and an end at or before the start gives an
            // empty line. For "A B C D" with starts 0 and 4, the line "A B " reverses to " B A",
            // which is why it is trimmed; the result is "B A", then "D C".
            const auto start = std::min(static_cast<std::size_t>(std::max(starts[k], 0)), reading.size());
            const auto end = k + 1 < starts.size() ? std::min(static_cast<std::size_t>(std::max(starts[k + 1], 0)), reading.size())
                                                   : reading.size();
            const std::u32string line = reading.substr(start, end > start ? end - start : 0);
            result += Trimmed(JoinReversed(SplitAt(line, U' ')));
            result += U'\n';
        }
    }
    while (!result.empty() && result.back() == U'\n') result.pop_back();
    txt->SetText(Platform::Utf::ToUtf8(result));
}

void BaseArabicText::FixArabicText() { StartRoutine(DeferredFix()); }

Platform::Engine::Routine BaseArabicText::DeferredFix() {
    co_await Platform::Engine::NextFrame{};
    FixTextForUI();
    ++deferredFixes;
    // Recorded after the fix, field by field as ForceFix compares them; a new condition must be
    // added in both places.
    OldText = Text;
    OldFontSize = txt != nullptr ? txt->FontSize() : 0;
    OldDeltaSize = rectTransform != nullptr ? rectTransform->SizeDelta() : Platform::Engine::Vector2{};
    OldEnabled = txt != nullptr && txt->Enabled();
    OldScreenRect = ScreenSize();
    GetRectTransformParents(OldRectTransformParents);
}

void BaseArabicText::ForceFix() {
    const Platform::Engine::Vector2 size = rectTransform != nullptr ? rectTransform->SizeDelta() : Platform::Engine::Vector2{};
    const float dx = size.x - OldDeltaSize.x;
    const float dy = size.y - OldDeltaSize.y;
    const Platform::Engine::Vector2 screen = ScreenSize();
    // The size counts as unchanged below a distance of 0.00001, as the squares are compared. A
    // missing element counts as font size 0 and disabled, just as DeferredFix records it.
    const bool same = Text == OldText && (txt != nullptr ? txt->FontSize() : 0) == OldFontSize && dx * dx + dy * dy < 1e-10f &&
                      (txt != nullptr && txt->Enabled()) == OldEnabled && screen.x == OldScreenRect.x &&
                      screen.y == OldScreenRect.y && !CheckRectTransformParentsIfChanged();
    if (!same) FixArabicText();
}

void BaseArabicText::GetRectTransformParents(std::vector<Platform::Engine::RectTransform*>& list) const {
    list.clear();
    for (Platform::Engine::GameObject* object = GetGameObject().Parent(); object != nullptr; object = object->Parent()) {
        if (Platform::Engine::RectTransform* rect = object->GetRectTransform()) list.push_back(rect);
    }
}

bool BaseArabicText::CheckRectTransformParentsIfChanged() const {
    std::vector<Platform::Engine::RectTransform*> current;
    GetRectTransformParents(current);
    // Compares which rectangles the ancestors have and in what order, so moving the object to
    // another parent counts as a change but resizing an ancestor does not.
    return current != OldRectTransformParents;
}

void BaseArabicText::Awake() { GetRectTransformParents(OldRectTransformParents); }

void BaseArabicText::Start() {
    txt = GetGameObject().GetComponent<Platform::Engine::Text>();
    rectTransform = GetGameObject().GetRectTransform();
    SendSignalOfKind() += TANDREL_LISTENER(this, &BaseArabicText::FixArabicText);
    LiveOfKind().push_back(this);
    attached_ = true;
}

void BaseArabicText::Update() { FixTextForUI(); }

void BaseArabicText::OnDestroy() {
    // A component destroyed before its Start never joined the signal or the list, so there is
    // nothing to undo.
    if (!attached_) return;
    attached_ = false;
    SendSignalOfKind() -= TANDREL_LISTENER(this, &BaseArabicText::FixArabicText);
    std::erase(LiveOfKind(), this);
}

void BaseArabicText::RaiseNextFrame(std::vector<BaseArabicText*>& live, Signal& signal) {
    if (live.empty()) return;   // nobody to fix
    // A routine needs a component to run on, so the first live one carries it for the whole kind.
    // The signal is a function-level static, so the pointer stays valid across the frame.
    live.front()->StartRoutine(RaiseAfterAFrame(&signal));
}

Platform::Engine::Routine BaseArabicText::RaiseAfterAFrame(Signal* signal) {
    co_await Platform::Engine::NextFrame{};
    Lanmere::Tandrel::Tools::SafeInvoke(*signal);
}

void BaseArabicText::RemapReferences(const Platform::Engine::CloneMap& map) {
    Component::RemapReferences(map);
    map.Remap(txt);
    map.Remap(rectTransform);
}

// Each kind has its own static signal and list, so raising one kind's signal does not reach
// components of the other.
BaseArabicText::Signal& ArabicRichText::SendSignal() {
    static Signal signal;
    return signal;
}

BaseArabicText::Signal& ArabicPlainText::SendSignal() {
    static Signal signal;
    return signal;
}

std::vector<BaseArabicText*>& ArabicRichText::Live() {
    static std::vector<BaseArabicText*> live;
    return live;
}

std::vector<BaseArabicText*>& ArabicPlainText::Live() {
    static std::vector<BaseArabicText*> live;
    return live;
}

}  // namespace Game
