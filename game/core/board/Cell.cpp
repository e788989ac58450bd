/*
 * Keeps one tile's state flags in step with its background, letter and stroke. InitializeCell has
 * to run before a hint or a placed letter is shown, because those paths paint with the colours it
 * stores. HintUsed shows the letter of a hinted tile, PlaceLetter that of a found one. SetDefault
 * blanks the tile for reuse but leaves the stored colours, sound and font size. A missing label,
 * background or stroke skips only the drawing, while the flags still change.
 */
#include "game/core/board/Cell.h"

#include "game/core/board/CellHintIndicatorView.h"
#include "game/core/levels/Word.h"
#include "game/ui/colors/ColorProvider.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Game {

namespace {
constexpr Platform::Engine::Color TRANSPARENT_BLACK{0, 0, 0, 0};
constexpr Platform::Engine::Color OPAQUE_BLACK{0, 0, 0, 1};
}  // namespace

Platform::Engine::RectTransform& Cell::rect() const {
    return *GetGameObject().GetComponent<Platform::Engine::RectTransform>();
}

// The holder flag stays as it was: DailyBoardCreator::HandleHintData still reads it after
// SetFound.
void Cell::SetFoundBools() {
    found = true;
    hinted = false;
    preHinted = false;
}

void Cell::SetPreHinted() {
    for (Word* word : words) {
        if (word != nullptr) word->SettleWord(1);
    }
    preHinted = true;
}

void Cell::SetBoolDefaults() {
    found = false;
    hinted = false;
    preHinted = false;
    cellFoundHintHolder = false;
}

void Cell::InitializeCell(std::function<void()> foundSound, ColorProvider& colorProvider) {
    _foundSound = std::move(foundSound);
    InitializeCellColors(colorProvider);
}

void Cell::InitializeCellColors(ColorProvider& colorProvider) {
    _filledBgColor = colorProvider.GetColor(ColorType::GameplayFilledTileBgPr);
    _filledTextColor = colorProvider.GetColor(ColorType::GameplayFilledTileTextPr);
    _emptyBgColor = colorProvider.GetColor(ColorType::GameplayEmptyTile);
    _emptyTextColor = colorProvider.GetColor(ColorType::GameplayEmptyTileText, Alpha::Alpha90);
    _highlightColor = colorProvider.GetColor(ColorType::DarkHighContrastPrimary);
    _highlightTextColor = colorProvider.GetColor(ColorType::LightPrimary);
    _colorProvider = &colorProvider;
    SetCellBgColor(_emptyBgColor);
    if (strokeImage != nullptr) strokeImage->SetColor(_filledBgColor);
}

void Cell::SetText(const std::string& letter, float fontSize) {
    _fontSize = fontSize;
    if (text == nullptr) return;
    // The cast drops the fraction, so 36.8 is drawn at 36 while _fontSize keeps 36.8.
    text->SetFontSize(static_cast<int>(fontSize));
    text->SetText(letter);
}

void Cell::EnableLetter() {
    if (text != nullptr) {
        text->GetGameObject().SetActive(true);
        // The label becomes active but invisible, so LetterShown is already true although no
        // letter can be seen.
        text->SetColor(TRANSPARENT_BLACK);
    }
    SetCellBgColor(_emptyBgColor);
}

void Cell::HintUsed(bool /*instant*/) {
    // A hint that lands after the cell was found must not repaint it or set hinted again.
    if (found) return;
    hinted = true;
    SetTextColor(TRANSPARENT_BLACK);
    HintUsedInstant();
}

void Cell::HintUsedInstant() {
    // An inactive label may still carry the opaque black that SetDefault gave it, so its alpha
    // goes to 0 before it is activated.
    if (text != nullptr && !text->GetGameObject().ActiveSelf()) {
        Platform::Engine::Color color = text->GetColor();
        color.a = 0;
        text->SetColor(color);
    }
    if (text != nullptr) text->GetGameObject().SetActive(true);
    SetTextColor(_filledTextColor);
    Platform::Engine::Color background = _filledBgColor;
    background.a = 1;
    SetCellBgColor(background);
}

void Cell::PlaceLetter(bool /*instant*/) {
    // Clearing the flag gives no hint, so a free hint still held here has to be released earlier.
    cellFoundHintHolder = false;
    found = true;
    CellFoundInstant(_filledBgColor);
}

void Cell::CellFoundInstant(Platform::Engine::Color color) {
    SetTextColor(_filledTextColor);
    // A found tile ends with a transparent background, where HintUsedInstant forces an opaque one.
    color.a = 0;
    SetCellBgColor(color);
    if (text != nullptr) text->GetGameObject().SetActive(true);
}

void Cell::FoundWordHintAnim() {
    if (cellHintIndicatorView == nullptr) return;
    cellHintIndicatorView->AnimateHintIndicatorDisappear();
    cellHintIndicatorView = nullptr;
}

void Cell::SetCellBgColor(Platform::Engine::Color color) {
    if (bg != nullptr) bg->SetColor(color);
}

void Cell::SetTextColor(Platform::Engine::Color color) {
    if (text != nullptr) text->SetColor(color);
}

void Cell::SetBgAlpha(float alpha) {
    if (bg == nullptr) return;
    Platform::Engine::Color color = bg->GetColor();
    color.a = alpha;
    bg->SetColor(color);
}

std::string Cell::Letter() const { return text != nullptr ? text->GetText() : std::string(); }

bool Cell::LetterShown() const { return text != nullptr && text->GetGameObject().ActiveSelf(); }

void Cell::SetDefault() {
    if (strokeImage != nullptr) strokeImage->GetGameObject().SetActive(false);
    cellHintIndicatorView = nullptr;
    const std::vector<Platform::Engine::GameObject*> children = GetGameObject().Children();
    // The loop starts at 1, so the first child survives reuse and all later children are
    // destroyed.
    for (std::size_t i = 1; i < children.size(); ++i) Platform::Engine::GameObject::Destroy(*children[i]);
    SetBoolDefaults();
    if (text != nullptr) {
        text->GetGameObject().SetActive(false);
        text->SetColor(OPAQUE_BLACK);
    }
    originalPosition.reset();
    if (auto* own = GetGameObject().GetComponent<Platform::Engine::RectTransform>()) own->SetAnchoredPosition({0, 0});
    intersectionCount = 0;
    words.clear();
}

// Makes a clone use its own components; a new component pointer in the cell needs a line here too.
void Cell::RemapReferences(const Platform::Engine::CloneMap& map) {
    map.Remap(bgRt);
    map.Remap(bg);
    map.Remap(text);
    map.Remap(strokeImage);
}

}  // namespace Game
