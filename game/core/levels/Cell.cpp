/*
 * Keeps a cell's flags and paints its tile, letter and outline to match. InitializeCell must come
 * before the reveals, because it caches the colours they paint with. A reveal enters through
 * HintUsed or PlaceLetter, which set the flag and then either paint the end state at once or start
 * tweens. Those tweens outlive the call, so their setters and callbacks hold an ObjectRef to the
 * cell and do nothing once it is gone. SetDefault blanks the cell when it is despawned.
 */
#include "game/core/levels/Cell.h"

#include "game/core/levels/CellHintIndicatorView.h"
#include "game/core/levels/Word.h"
#include "game/ui/colors/ColorHelper.h"
#include "game/ui/colors/ColorProvider.h"
#include "platform/engine/Application.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"

namespace Game {

namespace {
constexpr Platform::Engine::Color TRANSPARENT_BLACK{0, 0, 0, 0};
constexpr Platform::Engine::Color OPAQUE_BLACK{0, 0, 0, 1};
constexpr float POP_SCALE = 1.1f;
constexpr float POP_DELAY = 0.2f;
constexpr float POP_UP_DURATION = 0.1f;
constexpr float POP_DOWN_DURATION = 0.15f;
constexpr float FILL_DURATION = 0.25f;
constexpr float FLASH_DURATION = 0.3f;

namespace Tween = Platform::Tween;
using Platform::Engine::Color;
using Platform::Engine::ObjectRef;

float FrameTime() {
    // Without a current application this gives 0, and the one-frame fades below get no duration.
    const auto* app = Platform::Engine::Application::TryCurrent();
    return app != nullptr ? static_cast<float>(app->DeltaTime()) : 0.0f;
}

// The cell's scale tweened to `scale` from its scale when the tween starts; quiet once the cell is
// gone. The other helpers read their start value the same way.
Tween::Tweener ScaleTo(const ObjectRef<Cell>& alive, float scale, float duration) {
    return Tween::To<float>(
               [alive] {
                   Cell* c = alive.Get();
                   return c != nullptr ? c->rect().LocalScale().x : 1.0f;
               },
               [alive](const float& s) {
                   if (Cell* c = alive.Get()) c->rect().SetLocalScale({s, s, s});
               },
               scale, duration)
        .SetEase(Tween::Ease::InOutSine)
        .SetLink([alive] { return alive.Get() != nullptr; });
}

// An image's colour tweened to `to`; its target is the image, so that the image's tweens can be
// stopped together.
Tween::Tweener ColorTo(Platform::Engine::Image* image, const ObjectRef<Cell>& alive, Color to, float duration) {
    // The target set here is what OnSameFound stops an image's tweens by. ScaleTo sets none, so a
    // running swell is not stopped with them.
    return Tween::To<Color>([image] { return image->GetColor(); },
                            [alive, image](const Color& c) {
                                if (alive.Get() != nullptr) image->SetColor(c);
                            },
                            to, duration)
        .SetTarget(image)
        .SetLink([alive] { return alive.Get() != nullptr; });
}

template <class Graphic>
Tween::Tweener AlphaTo(Graphic* graphic, const ObjectRef<Cell>& alive, float alpha, float duration) {
    return Tween::To<float>([graphic] { return graphic->GetColor().a; },
                            [alive, graphic](const float& a) {
                                if (alive.Get() == nullptr) return;
                                // Only the alpha is replaced, in a colour read afresh at each
                                // step, so a colour set meanwhile keeps its red, green and blue.
                                Color color = graphic->GetColor();
                                color.a = a;
                                graphic->SetColor(color);
                            },
                            alpha, duration)
        .SetTarget(graphic)
        .SetLink([alive] { return alive.Get() != nullptr; });
}

}  // namespace

Platform::Engine::RectTransform& Cell::rect() const {
    // The cell's object must carry a RectTransform, since the component pointer is dereferenced as
    // it comes.
    return *GetGameObject().GetComponent<Platform::Engine::RectTransform>();
}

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
    // The colours are copied, so a later change in the provider reaches the cell only through
    // another call. That call also paints the empty tile, whatever the cell's flags say.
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
    // The text takes whole sizes: 36.8 is drawn at 36 while CellFontSize still answers 36.8.
    text->SetFontSize(static_cast<int>(fontSize));
    text->SetText(letter);
}

void Cell::EnableLetter() {
    if (text != nullptr) {
        text->GetGameObject().SetActive(true);
        text->SetColor(TRANSPARENT_BLACK);
    }
    SetCellBgColor(_emptyBgColor);
}

void Cell::HintUsed(bool instant) {
    if (found) return;
    hinted = true;
    SetTextColor(TRANSPARENT_BLACK);
    if (instant) HintUsedInstant();
    else HintUsedAnimation();
}

void Cell::HintUsedInstant() {
    if (text != nullptr && !text->GetGameObject().ActiveSelf()) {
        Platform::Engine::Color color = text->GetColor();
        color.a = 0;
        text->SetColor(color);
    }
    if (text != nullptr) text->GetGameObject().SetActive(true);
    SetTextColor(_filledTextColor);
    // The tile is forced opaque here, while HintUsedAnimation fades to the filled colour at its
    // own alpha.
    Platform::Engine::Color background = _filledBgColor;
    background.a = 1;
    SetCellBgColor(background);
}

void Cell::PlaceLetter(bool instant) {
    if (instant) {
        // The instant path gives up the holder flag; the animated path leaves it as it was.
        // Neither clears hinted or preHinted, which SetFoundBools does.
        cellFoundHintHolder = false;
        found = true;
        CellFoundInstant(_filledBgColor);
    } else {
        found = true;
        CellFoundAnimation(_filledBgColor);
    }
}

void Cell::CellFoundInstant(Platform::Engine::Color color) {
    SetTextColor(_filledTextColor);
    color.a = 0;
    SetCellBgColor(color);
    if (text != nullptr) text->GetGameObject().SetActive(true);
}

void Cell::FoundWordHintAnim() {
    // The pointer is dropped once the fade has begun, so a second call returns here, as when a
    // hinted cell is later found.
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

void Cell::FadeIn(float alpha, float duration) {
    if (bg != nullptr) AlphaTo(bg, ObjectRef<Cell>(this), alpha, duration);
}

void Cell::CellFoundAnimation(Color color) {
    const ObjectRef<Cell> alive(this);
    if (text != nullptr) {
        if (!text->GetGameObject().ActiveSelf()) {
            Color hidden = text->GetColor();
            hidden.a = 0;
            text->SetColor(hidden);
        }
        text->GetGameObject().SetActive(true);
        text->SetColor(_filledTextColor);
    }
    if (bg != nullptr) {
        bg->GetGameObject().SetActive(true);
        color.a = 1;
        ColorTo(bg, alive, color, FILL_DURATION);
    }
    // Counted from the call, the sound comes at 0 s, the swell starts at about 0.2, peaks at 0.3
    // and is back to 1 at 0.45, while the tile has filled by 0.25.
    auto pop = Tween::NewSequence();
    pop.AppendCallback([alive] {
        Cell* cell = alive.Get();
        if (cell != nullptr && cell->_foundSound) cell->_foundSound();
    });
    pop.Append(ScaleTo(alive, POP_SCALE, POP_UP_DURATION).SetDelay(POP_DELAY));
    pop.AppendCallback([alive] {
        // The way back is a tween of its own, started from the callback, so it runs from the scale
        // the cell has at that moment and is not part of the sequence.
        if (alive.Get() != nullptr) ScaleTo(alive, 1.0f, POP_DOWN_DURATION);
    });
    pop.SetLink([alive] { return alive.Get() != nullptr; });
    if (text != nullptr) AlphaTo(text, alive, 1.0f, FrameTime());
    FoundWordHintAnim();
}

void Cell::HintUsedAnimation() {
    const ObjectRef<Cell> alive(this);
    if (text != nullptr) {
        if (!text->GetGameObject().ActiveSelf()) {
            Color hidden = text->GetColor();
            hidden.a = 0;
            text->SetColor(hidden);
        }
        text->GetGameObject().SetActive(true);
        text->SetColor(_filledTextColor);
    }
    if (bg != nullptr) ColorTo(bg, alive, _filledBgColor, FILL_DURATION);
    ScaleTo(alive, POP_SCALE, POP_UP_DURATION).SetDelay(POP_DELAY).OnComplete([alive] {
        if (alive.Get() != nullptr) ScaleTo(alive, 1.0f, POP_DOWN_DURATION);
    });
    if (text != nullptr) {
        // The alpha remembered is that of the filled text colour set above, which has replaced the
        // transparent black from HintUsed. The letter drops to 0 and returns to that alpha within
        // one frame's time.
        const float alpha = text->GetColor().a;
        Color transparent = text->GetColor();
        transparent.a = 0;
        text->SetColor(transparent);
        AlphaTo(text, alive, alpha, FrameTime());
    }
    FoundWordHintAnim();
}

void Cell::OnSameFound() {
    const Color base = _filledBgColor;
    Platform::Engine::RectTransform& own = rect();
    // Remembered only the first time, so a repeat puts the cell back at that place and not
    // wherever a movement has carried it. SetDefault forgets it for the next use.
    if (!originalPosition.has_value()) originalPosition = own.LocalPosition();
    own.SetLocalPosition(*originalPosition);
    if (bg == nullptr) return;
    // Running fills and flashes must stop first, or they would go on writing their colours over
    // the new flash. Setting the base colour then gives the tile a fixed start even when the last
    // flash was cut off half-way.
    Tween::KillByTarget(bg);
    if (strokeImage != nullptr) Tween::KillByTarget(strokeImage);
    bg->SetColor(base);
    ColorHelper::Hsv hsv = ColorHelper::RgbToHsv(base);
    // A value of 0.4 becomes 0.8 and one of 0.7 becomes 1.4, as nothing limits it here.
    hsv.v *= 2.0f;
    Color bright = ColorHelper::HsvToRgb(hsv);
    bright.a = 1;
    const ObjectRef<Cell> alive(this);
    Platform::Engine::Image* tile = bg;
    ColorTo(tile, alive, bright, FLASH_DURATION).OnComplete([tile, alive, base] {
        if (alive.Get() != nullptr) ColorTo(tile, alive, base, FLASH_DURATION);
    });
    if (strokeImage != nullptr) {
        Platform::Engine::Image* stroke = strokeImage;
        ColorTo(stroke, alive, bright, FLASH_DURATION).OnComplete([stroke, alive, base] {
            if (alive.Get() != nullptr) ColorTo(stroke, alive, base, FLASH_DURATION);
        });
    }
}

Tween::Sequence Cell::LastWordStrokeAnimation(float delay) {
    const ObjectRef<Cell> alive(this);
    auto sequence = Tween::NewSequence();
    sequence.AppendInterval(delay);
    Platform::Engine::Image* stroke = strokeImage;
    sequence.AppendCallback([alive, stroke] {
        if (alive.Get() != nullptr && stroke != nullptr) stroke->GetGameObject().SetActive(true);
    });
    // A tween of no length that drops the outline's alpha to 0, so the later fade to 1 starts from
    // nothing whatever alpha an earlier use left.
    if (stroke != nullptr) sequence.Append(AlphaTo(stroke, alive, 0.0f, 0.0f));
    sequence.Append(ScaleTo(alive, POP_SCALE, POP_UP_DURATION));
    sequence.AppendCallback([alive] {
        if (alive.Get() != nullptr) ScaleTo(alive, 1.0f, POP_DOWN_DURATION);
    });
    if (stroke != nullptr) sequence.Join(AlphaTo(stroke, alive, 1.0f, FILL_DURATION));
    sequence.SetLink([alive] { return alive.Get() != nullptr; });
    return sequence;
}

std::string Cell::Letter() const { return text != nullptr ? text->GetText() : std::string(); }

bool Cell::LetterShown() const { return text != nullptr && text->GetGameObject().ActiveSelf(); }

void Cell::SetDefault() {
    if (strokeImage != nullptr) strokeImage->GetGameObject().SetActive(false);
    cellHintIndicatorView = nullptr;
    const std::vector<Platform::Engine::GameObject*> children = GetGameObject().Children();
    // Child 0 stays and the rest are destroyed, so the parts kept for the next use (bg, text and
    // strokeImage) must not sit under a later child.
    for (std::size_t i = 1; i < children.size(); ++i) Platform::Engine::GameObject::Destroy(*children[i]);
    // The grid place x and y, the colours and _foundSound are not part of this reset and hold
    // until they are set again.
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

void Cell::RemapReferences(const Platform::Engine::CloneMap& map) {
    // In a fresh copy these pointers still name the template's parts, and the map turns them into
    // the copy's own. A new pointer to a template part needs its line here, or the copies would
    // paint the template.
    map.Remap(bgRt);
    map.Remap(bg);
    map.Remap(text);
    map.Remap(strokeImage);
}

}  // namespace Game
