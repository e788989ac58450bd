/*
 * Sets up one wheel letter and shows its state: Selected switches the disc and text colour and
 * starts the ring's pulse, and CalculateAngleVectors measures the way to the other letters.
 * Initialize has to come first, since it stores the colours and the wheel these use, and the
 * measuring also needs the letters in their places. Disc, ring and text may be absent; the
 * letter's own rectangle may not.
 */
#include "game/core/wheel/Letter.h"

#include "game/core/constants/GameConstants.h"
#include "game/core/wheel/WheelView.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"

namespace Game {

using Platform::Engine::Vector2;

namespace {

constexpr float FRAME_PULSE_SCALE = 1.2f;
constexpr float FRAME_PULSE_TIME = 0.3f;

}  // namespace

void Letter::Initialize(WheelView* wheelView, Vector2 position, Vector2 size, std::string letter,
                        Platform::Engine::Color letterColor, Platform::Engine::Color selectedLetterColor,
                        Platform::Engine::Color selectedBgColor) {
    _wheelView = wheelView;
    SetPosition(position);
    Resize(size);
    SetLetter(std::move(letter));
    SetTextColor(letterColor);
    _letterColor = letterColor;
    _selectedLetterColor = selectedLetterColor;
    _selectedBgColor = selectedBgColor;
    // The ring is tinted here, but the disc only in Start, which reads the colour stored above.
    if (frameImage != nullptr) frameImage->SetColor(selectedBgColor);
}

// Deselecting does not cut a running pulse short; the ring fades out on its own.
void Letter::Selected(bool selected) {
    if (select != nullptr) select->GetGameObject().SetActive(selected);
    SetTextColor(selected ? _selectedLetterColor : _letterColor);
    if (selected) TouchAnimation();
}

void Letter::StopAnimation() {
    _frameScale.Kill();
    _frameAlpha.Kill();
    if (frame != nullptr) frame->GetGameObject().SetActive(false);
}

void Letter::TouchAnimation() {
    if (frame == nullptr || frameImage == nullptr) return;
    // A finished pulse leaves the ring at scale 1.2 and alpha 0, so both go back to 1; older
    // tweens stop first, or they would write against the new ones.
    StopAnimation();
    frame->SetLocalScale({1, 1, 1});
    auto color = frameImage->GetColor();
    color.a = 1;
    frameImage->SetColor(color);
    frame->GetGameObject().SetActive(true);
    // The tweens may outlast the letter, so they reach it through a reference that reads null once
    // it is gone.
    const Platform::Engine::ObjectRef<Letter> alive(*this);
    _frameScale = Platform::Tween::Value<float>(1.0f, FRAME_PULSE_SCALE, FRAME_PULSE_TIME,
                                                [alive](const float& s) {
                                                    Letter* letter = alive.Get();
                                                    if (letter != nullptr) letter->frame->SetLocalScale({s, s, 1});
                                                })
                      .SetLink([alive] { return alive != nullptr; });
    _frameAlpha = Platform::Tween::Value<float>(1.0f, 0.0f, FRAME_PULSE_TIME,
                                                [alive](const float& a) {
                                                    Letter* letter = alive.Get();
                                                    if (letter == nullptr) return;
                                                    // The colour is read afresh at each step, so that
                                                    // only its alpha changes.
                                                    auto c = letter->frameImage->GetColor();
                                                    c.a = a;
                                                    letter->frameImage->SetColor(c);
                                                })
                      .SetLink([alive] { return alive != nullptr; });
}

void Letter::CalculateAngleVectors() {
    // The offsets are a snapshot, not normalised: from (100, 100) to a letter at (160, 180) gives
    // (60, 80). They have to be taken again after letters move, and the clear keeps a rerun from
    // doubling them.
    vectors.clear();
    const Vector2 self = selfRectTransform->WorldPosition();
    for (Letter* other : _wheelView->GetLetters()) {
        if (other == this) continue;
        const Vector2 there = other->selfRectTransform->WorldPosition();
        vectors.emplace_back(other, Vector2{there.x - self.x, there.y - self.y});
    }
}

void Letter::SetInitialColors() {
    if (select != nullptr) select->SetColor(_selectedBgColor);
}

void Letter::Start() {
    SetInitialColors();
    used = false;
}

// Swaps the part pointers copied from the template for the copy's own; the wheel is not among
// them, as Initialize sets it.
void Letter::RemapReferences(const Platform::Engine::CloneMap& map) {
    map.Remap(select);
    map.Remap(frame);
    map.Remap(frameImage);
    map.Remap(text);
    map.Remap(selfRectTransform);
}

void Letter::SetPosition(Vector2 position) { selfRectTransform->SetAnchoredPosition(position); }
void Letter::SetSize(Vector2 size) { selfRectTransform->SetSizeDelta(size); }
void Letter::Resize(Vector2 size) {
    SetSize(size);
    // Only the width counts, and the cast drops the fraction: 41.7 becomes 41.
    _fontSize = static_cast<int>(size.x / GameConstants::WHEEL_LETTER_TO_TEXT_RATIO);
    if (text != nullptr) text->SetFontSize(_fontSize);
}
void Letter::SetLetter(std::string letter) {
    l = std::move(letter);
    if (text != nullptr) text->SetText(l);
}
void Letter::SetTextColor(Platform::Engine::Color color) {
    if (text != nullptr) text->SetColor(color);
}

}  // namespace Game
