#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/injection/Lazy.h"
#include "game/presentation/WheelComboAnimationModel.h"
#include "platform/engine/Component.h"
#include "platform/engine/RoutineHandle.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Platform::Engine {
class GameObject;
class Image;
class ParticleSystem;
class RectTransform;
class Routine;
}  // namespace Platform::Engine

namespace Game {

struct AnimationConfig;
class BasePlatformHapticProvider;
class ColorProvider;
class Letter;
class LevelInfo;
class SoundManager;
class TouchController;
class UserActionLogger;
class WheelComboAnimation;
class WheelScaler;
struct BaseGameplayAnimationModel;
struct Level;
struct VFXConfig;
struct NewGameEvent;

// The letter wheel of the game scene: builds one letter per character (code point) of the level on
// a circle (slot 0 at the top, clockwise), sizes the letters and the background (a circle of the
// wheel's size, whatever the rectangle's shape, and its margin) from the wheel's rectangle and again
// whenever that rectangle changes size, shuffles the letters (Fisher–Yates with the engine's random source, which tests
// seed), and holds the three flags that gate input: letters clickable,
// shuffle allowed, shuffling in progress. Prepared on each new level with clicks and shuffle off.
//
// Two shuffles in a row never leave the same slot order (a wheel of one letter has only one order,
// so it is never asked to change). The tutorial level lays its letters out in the order of its
// first horizontal word; a word that does not cover every letter is refused with an error line and
// the level's own letters are used.
//
// The wheel comes in at level begin through the presentation's gameplay animations: the letters
// (0.1 s late, 0.75 s in the tutorial level) and then the wheel itself (0.4 s late, 1.05 s in the
// tutorial level), whose background fade-in lets letters be picked and whose end sends the rain hit
// positions. At level end the letters and the wheel leave together and the wheel hides when its own
// part ends. The shuffle button fades out while a finger is on the wheel. In the daily mode the
// letters keep the level's order, with the letter carried over from the previous stage in the last
// slot: the wheel is built with the other letters on one slot fewer and that one hidden; the daily
// letters' animation moves them onto every slot and pops the carried letter in, and when the
// wheel-appear animation ends every letter sits exactly on its slot. Main thread only.
class WheelView final : public Platform::Engine::Cloneable<WheelView> {
public:
    // The letter size over the wheel size falls on a line in the letter count.
    static constexpr float ANGLE_TG = -0.014612727f;
    static constexpr float PLUS = 0.36992514f;
    static constexpr float WHEEL_MIN_HEIGHT = 211;
    static constexpr float WHEEL_MAX_HEIGHT = 294;
    static constexpr float WHEEL_BG_MIN_SCALE = 0.2f;
    static constexpr float WHEEL_BG_MAX_SCALE = 2;
    static constexpr float WHEEL_BG_OFFSET_MULTIPLIER = 10;
    static constexpr double SHUFFLE_TIME = 0.2;
    // The start delays of the letters' and the wheel's appear animations (tutorial level / others;
    // the daily letters start after the plain delay).
    static constexpr float LETTER_APPEAR_DELAY_TUTORIAL = 0.75f;
    static constexpr float LETTER_APPEAR_DELAY = 0.1f;
    static constexpr float WHEEL_APPEAR_DELAY_TUTORIAL = 1.05f;
    static constexpr float WHEEL_APPEAR_DELAY = 0.4f;

    static float LetterSizeFactor(int letterCount) { return PLUS + ANGLE_TG * static_cast<float>(letterCount); }
    // Slot `slot` of `slotCount` on a wheel of that size for letters of that size.
    static Platform::Engine::Vector2 SlotPosition(int slot, int slotCount, float wheelSize, float letterSize);
    // How far the background reaches beyond a wheel rectangle of that height, on every side.
    static float BackgroundMargin(float wheelHeight);
    // The daily level's letters with the letter carried over from the previous stage in the last slot.
    // Letters are code points.
    static std::string OrderDailyLetters(const std::string& letters, const std::string& extraLetter);

    void Inject(Lanmere::Tandrel::Injector& in);

    void Prepare(const NewGameEvent& event);
    // Once per preparation: shows the wheel, allows shuffling, sends WheelCreatedEvent at the end of
    // the frame, and lets letters be picked once the background has faded in.
    void PlayLevelBegin();
    void CreateWheel(bool preloadSafe);
    float GetLetterSize() const;
    // The letters laid out on the slots, one text per letter: see the class comment.
    std::vector<std::string> LetterOrder() const;
    void TryToShuffle();
    void SetLetterClickEnabled() { letterClickEnabled = true; }
    // The shuffle button fades out while a finger is on the wheel and back in on release.
    void OnTouchStarted();
    void OnTouchEnded();
    // The letters and the wheel leave, then the wheel hides.
    void GameEndAnimation();
    // Makes the combo effect for the level and applies its initial state; the combo calls below do
    // nothing before it.
    void SetCombo();
    void AnimateComboStage1();
    void AnimateComboStage2();
    void AnimateComboDeactivate();
    void OnLastWordFound(int stage);
    // The combo effect, once SetCombo has made it.
    const WheelComboAnimation* ComboAnimation() const { return _comboAnimation.get(); }

    const std::vector<Letter*>& GetLetters() const { return letters; }
    const std::vector<Platform::Engine::Vector3>& Positions() const { return _positions; }
    Platform::Engine::Image* ShuffleButtonImage() const { return shuffleButtonImage; }
    Platform::Engine::GameObject* LineContainer() const { return lineContainer; }
    Platform::Engine::RectTransform* ShuffleImageRectTransform() const { return shuffleImageRectTransform; }
    Platform::Engine::RectTransform* ShuffleButtonRectTransform() const { return shuffleButtonRectTransform; }
    Platform::Engine::RectTransform* PreviewRectTransform() const { return previewRectTransform; }
    bool IsShuffling() const { return _shuffling; }
    void SetTutorialLevel(bool tutorial) { _isTutorialLevel = tutorial; }
    // The daily level's last slot, holding the letter carried over from the previous stage; -1
    // outside the daily mode or without such a letter.
    int GetDailyExtraLetterIndex() const;

    // Scene references.
    WheelScaler* wheelScaler = nullptr;
    Letter* letterTemplate = nullptr;
    Platform::Engine::GameObject* letterContainer = nullptr;
    Platform::Engine::RectTransform* wheelBg = nullptr;
    Platform::Engine::RectTransform* wheel = nullptr;
    Platform::Engine::Image* shuffleButtonImage = nullptr;
    Platform::Engine::GameObject* lineContainer = nullptr;
    Platform::Engine::RectTransform* shuffleImageRectTransform = nullptr;
    Platform::Engine::RectTransform* shuffleButtonRectTransform = nullptr;
    Platform::Engine::RectTransform* previewRectTransform = nullptr;
    Platform::Engine::RectTransform* pulseParentRectTransform = nullptr;
    Platform::Engine::RectTransform* rainHitPoint = nullptr;
    // The combo look: the glow whose material the combo drives (the background's image when there
    // is none) and its particle systems.
    Platform::Engine::Image* comboGlowImage = nullptr;
    Platform::Engine::ParticleSystem* comboStage1ParticlesIdle = nullptr;
    Platform::Engine::ParticleSystem* comboStage2ParticlesIdle = nullptr;
    Platform::Engine::ParticleSystem* comboStage2ParticlesIdleSoft = nullptr;
    Platform::Engine::ParticleSystem* comboStage1TransitionParticles = nullptr;
    Platform::Engine::ParticleSystem* comboStage2TransitionParticles = nullptr;
    Platform::Engine::ParticleSystem* comboLostCloudParticles = nullptr;
    bool _useComboTestParams = false;

    bool shuffleEnabled = false;
    bool letterClickEnabled = false;
    std::vector<Letter*> letters;

protected:
    void RemapReferences(const Platform::Engine::CloneMap& map) override;
    // The wheel's rectangle changed size (a resized window): the background and the letters are
    // laid out again on it.
    void OnRectTransformDimensionsChange() override;

private:
    // Sizes the background to the circle of the wheel's size plus its margin.
    void FitBackground();
    // The level's letters, counted in code points.
    int LetterCount() const;
    void DoShuffle();
    Platform::Engine::Routine ShuffleWait(std::vector<Platform::Engine::Vector2> from);
    void OnCreated();
    Platform::Engine::Routine SendCreatedAtEndOfFrame();
    void WheelInAnim();
    // The gameplay animation model of the wheel (the daily one with its extra letter and ripple).
    std::shared_ptr<BaseGameplayAnimationModel> MakeAnimationModel(bool daily);
    void HandleAnimationEnd();
    void RecalculateLetterPositions();
    std::string DailyExtraLetter() const;
    void InitializeShuffleButton();
    void FadeShuffleButton(float alpha, float seconds, bool fadeOut);

    float _magicWheelWidth = 260;
    float _magicWheelAnchorMaxY = 0.4256463f;
    Level* _game = nullptr;
    int _slotCount = 0;   // the slots the letters stand on (one fewer before the daily letter shows)
    std::vector<Platform::Engine::Vector3> _positions;
    std::optional<std::vector<std::string>> _prevPositions;
    std::string _letterOrder;
    bool _hideLastLetter = false;
    bool _shuffling = false;
    Platform::Engine::RoutineHandle _waitRoutine;
    bool _isTutorialLevel = false;
    bool _isPrepared = false;
    bool _beginPlayed = false;
    Platform::Engine::Color _letterColor{1, 1, 1, 1};
    Platform::Engine::Color _selectedLetterColor{1, 1, 1, 1};
    Platform::Engine::Color _selectedBgColor{1, 1, 1, 1};
    float _shuffleAlpha = 0.3f;
    Platform::Tween::Tween _shuffleButtonTween;
    std::shared_ptr<WheelComboAnimation> _comboAnimation;
    WheelComboAnimationModel _comboModel;   // made at level begin, never shared
    ColorProvider* _colorProvider = nullptr;       // app-wide, outlives the view
    LevelInfo* _levelInfo = nullptr;               // app-wide
    SoundManager* _soundManager = nullptr;         // app-wide
    AnimationConfig* _animationConfig = nullptr;   // app-wide
    VFXConfig* _vfxConfig = nullptr;               // app-wide
    BasePlatformHapticProvider* _hapticProvider = nullptr;
    UserActionLogger* _userActionLogger = nullptr;   // the level diary, told each new letter order
    Lanmere::Tandrel::Lazy<TouchController> _touchController;
};

}  // namespace Game
