#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/context/Hooks.h"
#include "platform/engine/math/Vector2.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Game {

class BaseTouchInputHandler;
class LanguageService;
class Letter;
class LineController;
class WheelView;
class Writer;
struct SetGameButtonStatusEvent;
struct TouchModel;

// Decides for every touch begin and drag whether the finger picks a letter of the wheel, takes back
// the last one, or does nothing, and releases the word on touch end. A word starts only in the ring
// between a sixth of the wheel's height from its centre and its rim, on the letter nearest the
// finger. From then on the finger picks the letter whose direction from the last letter is closest
// to its own, once it is near enough (the sensitivity record below: a wheel of 7 or more letters
// uses its "seven_letter_sensitivity" part); only the letter picked before last can be taken back,
// by moving onto it again. Touches are ignored before the wheel's letters are clickable and, for a
// first letter, while it shuffles. Once the level's buttons are disabled it never reacts again.
// Hardware-keyboard entry, on the one device model that has it, is polled every frame from the
// owning context's refresh; typed letters are upper-cased by the current language's rules. Plain service of the game scene; main thread only.
class TouchController final : public Lanmere::Tandrel::IInitializable,
                              public Lanmere::Tandrel::IRefreshable,
                              public Lanmere::Tandrel::IDismissible {
public:
    static constexpr std::string_view SENSITIVITY =
        "{\"enabled\":1,\"touchDistance\":0.75,\"untouchDistance\":0.7,\"deviationRatio\":0.9,\"radiusPercent\":0.9,"
        "\"seven_letter_sensitivity\":{\"touchDistance\":0.7,\"untouchDistance\":0.7,\"deviationRatio\":1,"
        "\"radiusPercent\":0.9}}";
    static constexpr std::string_view KEYBOARD_DEVICE_MODEL = "iPad8,6";

    struct Sensitivity {
        float touchDistance = 0;
        float untouchDistance = 0;
        float deviationRatio = 0;
        float radiusPercent = 0;
    };

    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;
    void PosInitialize();
    void Refresh() override { KeyboardPoll(); }
    void Dismiss() override;

    void FetchParameters();
    void SetLetterRadius();
    void HandleWheelCreated() {
        FetchParameters();
        SetLetterRadius();
    }
    void CalculateTouch(const TouchModel& touch);
    void UnTouch(const TouchModel& touch);
    void KeyboardPoll();

    const Sensitivity& ActiveSensitivity() const { return _touchSensitivity; }
    float LetterRadius() const { return _letterRadius; }
    const std::vector<Letter*>& LetterStack() const { return letterStack; }

    bool isKeyboardInputEnabled = false;

private:
    void DisableWheelTouch(const SetGameButtonStatusEvent& event);
    void OnDisableTouch();
    void FirstLetterTest(Platform::Engine::Vector2 p, float wheelDistance);
    void NextLetterTest(Platform::Engine::Vector2 p, float wheelDistance, float wheelRadius);
    void Release();
    bool StackHolds(const Letter* letter) const;
    float WheelDistance(Platform::Engine::Vector2 p) const;
    static Platform::Engine::Vector2 ScreenPosition(const Letter* letter);
    // Typed text in upper case by the current language's rules (ICU), letter by letter.
    std::string UpperCase(std::string_view typed) const;

    std::pair<Letter*, float> _targetLetter{nullptr, 0.0f};
    bool _inputStarted = false;
    std::vector<Letter*> letterStack;  // the picked letters, the last pick at the back
    float _letterRadius = 0;
    float _radiusPercent = 0;
    Sensitivity _touchSensitivity;
    Platform::Engine::Vector2 _wheelScreenPosition;
    bool _touchAttached = false;
    WheelView* _wheelView = nullptr;
    Writer* _writer = nullptr;
    LineController* _lineController = nullptr;
    BaseTouchInputHandler* _fullScreenTouchInputHandler = nullptr;
    LanguageService* _languageService = nullptr;   // may be absent: invariant rules
};

}  // namespace Game
