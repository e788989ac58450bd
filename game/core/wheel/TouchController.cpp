/*
 * Turns touches, or typed keys on one device model, into letters picked on the wheel. Touch begin
 * and drag share one path: the first letter is the one nearest the finger, and each later one is
 * chosen by the direction of the drag from the last letter. letterStack holds the picked letters
 * in order and is kept in step with the writer, which is told of each pick, step back and release.
 * FetchParameters needs the wheel's letters to exist, and SetLetterRadius has to follow it because
 * it copies from the sensitivity read there.
 */
#include "game/core/wheel/TouchController.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "game/core/touch/BaseTouchInputHandler.h"
#include "game/core/wheel/Letter.h"
#include "game/core/wheel/LineController.h"
#include "game/core/wheel/WheelView.h"
#include "game/core/wheel/Writer.h"
#include "game/profile/language/LanguageService.h"
#include "game/shell/events/SetGameButtonStatusEvent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/SystemInfo.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/runtime/Culture.h"
#include "sdk/core/json/CorvaneJson.h"

namespace Game {

using Platform::Engine::Vector2;

namespace {

// Only the record's first letter count switches to the second record.
constexpr std::size_t SEVEN_LETTERS = 7;

float Distance(Vector2 a, Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Gives the unsigned angle between two directions, from 0 to 180 degrees: (1, 1) against (0, 1) is
// 45.
float AngleDegrees(Vector2 t, Vector2 v) {
    const double lengths = std::hypot(t.x, t.y) * std::hypot(v.x, v.y);
    // A finger exactly on the last letter gives a zero vector, which would otherwise divide by
    // zero.
    if (lengths < 1e-15) return 0;
    // Rounding can push the cosine slightly past 1, where acos returns NaN.
    const double cosine = std::clamp((double{t.x} * v.x + double{t.y} * v.y) / lengths, -1.0, 1.0);
    return static_cast<float>(std::abs(std::acos(cosine) * 180 / std::numbers::pi));
}

// A missing key reads as 0. The order of the four values matters, since NextLetterTest unpacks
// them by position.
TouchController::Sensitivity ReadSensitivity(const Lanmere::Corvane::Tools::JsonObject& record) {
    auto value = [&record](std::string_view key) {
        const auto* found = record.Find(key);
        return found != nullptr ? found->FloatValue() : 0.0f;
    };
    return {value("touchDistance"), value("untouchDistance"), value("deviationRatio"), value("radiusPercent")};
}

}  // namespace

void TouchController::Inject(Lanmere::Tandrel::Injector& in) {
    in(_wheelView);
    in(_writer);
    in(_lineController);
    in(_fullScreenTouchInputHandler);
    in(_languageService, false);
}

void TouchController::Initialize() {
    PosInitialize();
    FollowEvent<SetGameButtonStatusEvent>(this, TANDREL_LISTENER(this, &TouchController::DisableWheelTouch));
    _fullScreenTouchInputHandler->onTouchBegin += TANDREL_LISTENER(this, &TouchController::CalculateTouch);
    _fullScreenTouchInputHandler->onTouchDrag += TANDREL_LISTENER(this, &TouchController::CalculateTouch);
    _fullScreenTouchInputHandler->onTouchEnd += TANDREL_LISTENER(this, &TouchController::UnTouch);
    _touchAttached = true;
}

void TouchController::PosInitialize() {
    isKeyboardInputEnabled = Platform::Engine::SystemInfo::DeviceModel() == KEYBOARD_DEVICE_MODEL;
}

void TouchController::Dismiss() {
    UnfollowEvent<SetGameButtonStatusEvent>(this, TANDREL_LISTENER(this, &TouchController::DisableWheelTouch));
}

// Six letters or fewer use the record itself; seven or more use the nested record, or the outer
// one if there is none.
void TouchController::FetchParameters() {
    const auto record = Lanmere::Corvane::Tools::CorvaneJson::Deserialize(SENSITIVITY);
    const auto* seven = record.Find("seven_letter_sensitivity");
    _touchSensitivity = ReadSensitivity(_wheelView->GetLetters().size() < SEVEN_LETTERS || seven == nullptr ? record : *seven);
}

// The first letter's height stands for all of them. With no letters the radius keeps its previous
// value.
void TouchController::SetLetterRadius() {
    const auto& letters = _wheelView->GetLetters();
    if (!letters.empty()) _letterRadius = 0.5f * letters[0]->selfRectTransform->GetRect().height;
    _radiusPercent = _touchSensitivity.radiusPercent;
}

// Converts screen pixels to canvas units so the result can be compared with the wheel's rectangle:
// 300 pixels at a scale factor of 2 are 150 units. It reads the stored wheel centre, which
// CalculateTouch refreshes first.
float TouchController::WheelDistance(Vector2 p) const {
    const float scale = _wheelView->wheel->GetGameObject().GetComponentInParent<Platform::Engine::Canvas>()->RootCanvas().ScaleFactor();
    return Distance(p, _wheelScreenPosition) / scale;
}

Vector2 TouchController::ScreenPosition(const Letter* letter) { return letter->selfRectTransform->WorldPosition(); }

bool TouchController::StackHolds(const Letter* letter) const {
    return std::find(letterStack.begin(), letterStack.end(), letter) != letterStack.end();
}

void TouchController::CalculateTouch(const TouchModel& touch) {
    if (!_wheelView->letterClickEnabled) return;
    _inputStarted = true;
    const Vector2 p{touch.HorizontalPosition, touch.VerticalPosition};
    // The centre as the wheel is laid out now: the wheel is narrowed for 8 letters and more when it
    // is built, long after this service started, and moves when the screen changes size. The game
    // canvas overlays the screen, so world positions are screen pixels.
    _wheelScreenPosition = _wheelView->wheel->WorldPosition();
    const float wheelDistance = WheelDistance(p);
    const float wheelRadius = 0.5f * _wheelView->wheel->GetRect().height;
    _lineController->HandleTouch(touch);
    // A word already under way is continued even during a shuffle; the shuffle check below blocks
    // only the first pick.
    if (_writer->GetLastLetter() != nullptr) {
        NextLetterTest(p, wheelDistance, wheelRadius);
        return;
    }
    if (_wheelView->IsShuffling()) return;
    // A word can start only in a ring: for a wheel 600 high, from 100 up to but not including 300
    // units from the centre. This leaves the middle to the shuffle button.
    if (wheelDistance < _wheelView->wheel->GetRect().height / 6 || wheelDistance >= wheelRadius) return;
    Letter* nearest = nullptr;
    float best = 0;
    for (Letter* letter : _wheelView->GetLetters()) {
        // Both points are in screen pixels, and only the order of the distances counts, so no
        // scaling is needed. There is no upper limit: a touch anywhere in the ring picks some
        // letter.
        const float distance = Distance(p, ScreenPosition(letter));
        if (nearest == nullptr || distance < best) {
            nearest = letter;
            best = distance;
        }
    }
    if (nearest == nullptr || StackHolds(nearest)) return;
    letterStack.push_back(nearest);
    _writer->LetterTouch(nearest, true);
}

// Handles both moving on to a new letter and stepping back to the previous one. The candidate is
// the letter whose direction from the last one is closest to the finger's direction.
void TouchController::NextLetterTest(Vector2 p, float wheelDistance, float wheelRadius) {
    Letter* last = _writer->GetLastLetter();
    // 360 is above any angle AngleDegrees can return, so the first candidate always replaces it.
    _targetLetter = {last, 360.0f};
    if (last->vectors.empty()) return;
    const Vector2 lastOnScreen = ScreenPosition(last);
    const Vector2 t{p.x - lastOnScreen.x, p.y - lastOnScreen.y};
    const Letter* beforeLast = letterStack.size() >= 2 ? letterStack[letterStack.size() - 2] : nullptr;
    for (const auto& [letter, v] : last->vectors) {
        // Used letters are passed over except the one before the last, which has to stay a
        // candidate so that dragging back can undo a pick.
        if (letterStack.size() > 1 && letter->used && letter != beforeLast) continue;
        const float angle = AngleDegrees(t, v);
        if (angle < _targetLetter.second) _targetLetter = {letter, angle};
    }
    Letter* target = _targetLetter.first;
    const float slotCount = static_cast<float>(last->vectors.size() + 1);
    // With five vectors there are six slots and h is 15 degrees. On an evenly spaced circle
    // neighbours then appear 30 degrees apart, so 15 is the line midway between two letters. There
    // x is 0, while aiming straight at a letter gives 1.
    const float h = 360.0f / (4 * slotCount);
    const float x = std::clamp(std::abs(_targetLetter.second - h) / h, 0.0f, 1.0f);
    // A smooth step from 0 to 1, so the threshold changes gently as the finger swings between
    // letters.
    const float s = 3 * x * x - 2 * x * x * x;
    const auto& [td, ud, dr, radiusPercent] = _touchSensitivity;
    // The share of the gap that may remain when a letter is picked. With td and dr both 0.5,
    // straight aim gives 0.75, so a quarter of the way is enough; midway between letters it is
    // 0.5, so half the way is needed.
    const float f = (1 - td * dr) * s + (1 - td) * (1 - s);

    const Vector2 targetOnScreen = ScreenPosition(target);
    const float l = Distance(p, targetOnScreen);
    const float g = Distance(lastOnScreen, targetOnScreen);
    const float e = Distance(p, lastOnScreen);
    if (wheelDistance < wheelRadius && (e > g || l < f * g || (1 - f) * l < _letterRadius) && !target->used) {
        if (StackHolds(target)) return;
        letterStack.push_back(target);
        _writer->LetterTouch(target, false);
        return;
    }
    // From here on the only possible change is a step back. With ud at 0.4 and a gap of 200, a
    // finger inside the wheel undoes the last pick once it is within 120 of the previous letter.
    if (l >= _letterRadius && !(l < g * (1 - ud) && wheelDistance < wheelRadius && target->used)) return;
    // An unused target that was not picked above can also get this far; it is not on the stack, so
    // nothing is popped for it.
    if (!StackHolds(target)) return;
    // The letter popped is the last one, not the target; the target becomes the new top and is
    // what the writer receives.
    letterStack.pop_back();
    _writer->LetterTouch(target, true);
}

// Upper case depends on the language: Turkish turns i into a dotted capital, which the invariant
// rules would not.
std::string TouchController::UpperCase(std::string_view typed) const {
    const std::string cultureName = _languageService != nullptr ? _languageService->GetCultureName() : std::string();
    try {
        return Platform::Culture(cultureName).ToUpper(typed);
    } catch (const std::invalid_argument&) {
        return Platform::Culture::Invariant().ToUpper(typed);   // a tag ICU cannot read
    }
}

void TouchController::UnTouch(const TouchModel& /*touch*/) { Release(); }

// Shared by the end of a touch, the Return key and a Backspace that removes the only letter.
void TouchController::Release() {
    _inputStarted = false;
    _writer->UnTouch();
    _targetLetter = {nullptr, 0.0f};
    letterStack.clear();
    letterStack.shrink_to_fit();
}

// Only a disabling event has an effect. The flag prevents the listeners from being removed twice,
// while the current word is dropped on each such event.
void TouchController::DisableWheelTouch(const SetGameButtonStatusEvent& event) {
    if (event.IsEnabled) return;
    OnDisableTouch();
    if (!_touchAttached) return;
    _fullScreenTouchInputHandler->onTouchBegin -= TANDREL_LISTENER(this, &TouchController::CalculateTouch);
    _fullScreenTouchInputHandler->onTouchDrag -= TANDREL_LISTENER(this, &TouchController::CalculateTouch);
    _fullScreenTouchInputHandler->onTouchEnd -= TANDREL_LISTENER(this, &TouchController::UnTouch);
    _touchAttached = false;
}

// Drops the word in progress through the writer's own disable call instead of releasing it as a
// finished touch.
void TouchController::OnDisableTouch() {
    _targetLetter = {nullptr, 0.0f};
    _inputStarted = false;
    letterStack.clear();
    _writer->OnDisableTouch();
}

// Performs at most one action per call, with Return first, then Backspace, then a typed letter.
void TouchController::KeyboardPoll() {
    using Platform::Engine::Input;
    using Platform::Engine::KeyCode;
    if (!isKeyboardInputEnabled) return;
    if (Input::GetKeyDown(KeyCode::Return)) {
        Release();
        return;
    }
    if (Input::GetKeyDown(KeyCode::Backspace)) {
        if (letterStack.empty()) return;
        Letter* top = letterStack.back();
        letterStack.pop_back();
        if (letterStack.empty()) {
            Release();
        } else {
            _writer->RemoveLetter(top);
        }
        return;
    }
    std::string typed = Input::InputString();
    if (typed.empty()) return;
    typed = UpperCase(typed);
    for (Letter* letter : _wheelView->GetLetters()) {
        // The whole input is compared with a letter's text, so two keys arriving together match
        // only a letter holding both characters. Skipping used letters lets a repeated character
        // take the next free copy.
        if (letter->l != typed || letter->used) continue;
        _inputStarted = true;
        if (StackHolds(letter)) return;
        letterStack.push_back(letter);
        _writer->LetterTouch(letter, false);
        return;
    }
}

}  // namespace Game
