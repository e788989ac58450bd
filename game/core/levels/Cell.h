#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/pools/IDespawnable.h"
#include "platform/engine/Component.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"

namespace Platform::Tween { class Sequence; }

namespace Platform::Engine {
class CloneMap;
class Image;
class RectTransform;
class Text;
}  // namespace Platform::Engine

namespace Game {

class CellHintIndicatorView;
class ColorProvider;
struct Word;

// One letter square of the board, a pooled scene component: its place in the grid (column x, row
// y from the top-left), the board words through it and whether its letter is found, hinted or
// reserved for a reveal in flight (pre-hinted), and whether it holds a free hint. The board
// creator sets x, y, intersectionCount and words when it spawns the cell; the word model, the
// board controller and the hints change the flags. Despawning resets every field.
// `words` points at Word records of the level in play, which outlive the board's cells.
//
// The view: the cell's object carries its rectangle; `bg` (the tile, with `bgRt`), `text` (the
// letter) and `strokeImage` (the last-word outline) are images of its template, found again in each
// copy. Empty and pre-hinted cells show the empty tile and a transparent letter; hinted and found
// ones the letter in the filled text colour on the filled tile.
class Cell : public Platform::Engine::Cloneable<Cell>, public Lanmere::Tandrel::Pool::IDespawnable {
public:
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool found = false;
    bool hinted = false;
    bool preHinted = false;
    bool cellFoundHintHolder = false;
    std::int32_t intersectionCount = 0;   // board words through the cell
    Platform::Engine::RectTransform* bgRt = nullptr;
    Platform::Engine::Image* bg = nullptr;
    Platform::Engine::Text* text = nullptr;
    Platform::Engine::Color _filledBgColor;
    Platform::Engine::Color _filledTextColor;
    Platform::Engine::Color _emptyBgColor;
    Platform::Engine::Color _emptyTextColor;
    Platform::Engine::Color _highlightColor;
    Platform::Engine::Color _highlightTextColor;
    float _fontSize = 0;
    Platform::Engine::Image* strokeImage = nullptr;
    CellHintIndicatorView* cellHintIndicatorView = nullptr;
    std::optional<Platform::Engine::Vector3> originalPosition;
    std::vector<Word*> words;             // in the order the board creator placed them
    std::function<void()> _foundSound;
    ColorProvider* _colorProvider = nullptr;   // app-wide, outlives the cell

    // The cell's own rectangle (its object's).
    Platform::Engine::RectTransform& rect() const;

    // None of found, hinted, preHinted.
    bool IsHintable() const { return !found && !hinted && !preHinted; }
    void SetFound() { SetFoundBools(); }
    // found, with hinted and preHinted cleared.
    void SetFoundBools();
    void SetHinted() { hinted = true; }
    // Settles every open word of the cell on its main form, then reserves the cell.
    void SetPreHinted();
    void SetCellFoundHintHolder(bool holder) { cellFoundHintHolder = holder; }
    // Clears found, hinted, preHinted and the holder flag.
    void SetBoolDefaults();
    void SetHintIndicator(CellHintIndicatorView* indicator) { cellHintIndicatorView = indicator; }

    void InitializeCell(std::function<void()> foundSound, ColorProvider& colorProvider);
    void InitializeCellColors(ColorProvider& colorProvider);
    void SetText(const std::string& letter, float fontSize);
    float CellFontSize() const { return _fontSize; }
    Platform::Engine::Image* StrokeImage() const { return strokeImage; }
    // Shows the letter object, in transparent black, on the empty tile.
    void EnableLetter();
    // Nothing on a found cell; otherwise hinted, and the letter revealed at once or by the hint
    // animation.
    void HintUsed(bool instant);
    void HintUsedInstant();
    void PlaceLetter(bool instant);
    // The letter in the filled text colour, the tile at the colour with alpha 0 (the level-begin
    // animation brings it in), the letter shown.
    void CellFoundInstant(Platform::Engine::Color color);
    // Drops the hint indicator, letting it fade out.
    void FoundWordHintAnim();
    void SetCellBgColor(Platform::Engine::Color color);
    void SetTextColor(Platform::Engine::Color color);
    void SetBgAlpha(float alpha);
    // Tweens the tile's alpha to `alpha`.
    void FadeIn(float alpha, float duration);

    // The found pop: the letter shows, the tile fills with the colour at full alpha, the found sound
    // plays and the cell swells to 1.1 and back 0.2 s later; the hint indicator fades away.
    void CellFoundAnimation(Platform::Engine::Color color);
    // The hint pop: the same with the filled tile colour at its own alpha, and no sound.
    void HintUsedAnimation();
    // The flash of a found word spelled again: the tile and the outline brighten to twice the
    // filled colour's HSV value (unclamped) and back, 0.3 s each way, the cell back at its first
    // remembered place.
    void OnSameFound();
    // One cell of the last-word highlight: after `delay` the outline shows, fades in over 0.25 s and
    // the cell swells to 1.1 and back.
    Platform::Tween::Sequence LastWordStrokeAnimation(float delay);
    // The letter on screen: its text and whether its object is shown.
    std::string Letter() const;
    bool LetterShown() const;

    void OnDespawn() override { SetDefault(); }
    void RemapReferences(const Platform::Engine::CloneMap& map) override;

private:
    void SetDefault();
};

}  // namespace Game
