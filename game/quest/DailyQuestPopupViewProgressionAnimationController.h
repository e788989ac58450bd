#pragma once

#include <vector>

#include "game/presentation/AnimationPreset.h"
#include "game/quest/DailyQuestProgressView.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Component.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweener.h"

namespace Platform::Engine {
class CloneMap;
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

class DailyQuestKoiProgressView;
class DailyQuestPopupView;
class KoiRewardHolderView;
class SoundManager;

// What plays between a quest row's completion and its report to the popup's controller: the row's
// koi tokens fly into the koi bar while its other rewards glow, rise and fade. It hooks
// QuestCompleteAnimation to every row's quest-completed callback (HookRows, also at Start).
// - With a token holder: the token takes its token material, leaves the row for the popup keeping
//   its world position and trails sparks. At 0 s the reward sound and the row's check icon (1.35);
//   the amounts glow and swell; from 1 s the other rewards rise and fade; from 1.25 s the token flies
//   along the travel preset's curves to the koi bar's token image (x and y eased apart), grows to
//   1.25 and its amount fades over 0.35 s, the token itself fading over 0.1 s at 97 % of the flight;
//   when it lands (flight + 1.25 s) the tick sound, the koi bar's reflection and the trail's end.
//   The continuation runs after all of it.
// - Without one: every active holder of the row glows as a coin (a sweep of "_Specular_Offset"
//   from 1.5 to -1.5, its amount swelling to 1.15 and back) and the continuation runs at once.
// StopAllTokenFlyAnimations (the view's close) stops every flight and stops and clears the trails
// of the holders in flight; a holder's next Initialize puts its token back. Main thread only.
class DailyQuestPopupViewProgressionAnimationController final
    : public Platform::Engine::Cloneable<DailyQuestPopupViewProgressionAnimationController> {
public:
    using Action = DailyQuestProgressView::Action;

    static constexpr const char* SPECULAR_OFFSET = "_Specular_Offset";
    static constexpr float FLIGHT_START = 1.25f;
    static constexpr float SECONDARY_DELAY = 1.0f;
    static constexpr float CHECK_ICON_DELAY = 1.35f;
    static constexpr float TOKEN_SCALE = 1.25f;
    static constexpr float TEXT_FADE_SECONDS = 0.35f;
    static constexpr float IMAGE_FADE_SECONDS = 0.1f;
    static constexpr float IMAGE_FADE_AT = 0.97f;   // of the flight
    static constexpr float GLOW_FROM = 1.5f;
    static constexpr float GLOW_TO = -1.5f;
    static constexpr float AMOUNT_SCALE = 1.15f;
    static constexpr float SECONDARY_RISE = 15;

    // The token's flight as authored for the popup: 0.8 s across, starting slowly and speeding in,
    // rising early (a bend up towards the bar), growing quickly.
    static CurvedAnimationPreset DefaultTokenTravelPreset();
    static Platform::Engine::AnimationCurve DefaultGlowCurve();

    DailyQuestPopupViewProgressionAnimationController();
    DailyQuestPopupViewProgressionAnimationController(const DailyQuestPopupViewProgressionAnimationController& other);

    // Adds QuestCompleteAnimation to every row's quest-completed callback, once.
    void HookRows();
    void QuestCompleteAnimation(DailyQuestProgressView* row, Action continuation);
    void StopAllTokenFlyAnimations();
    // Plays the flight of row `testIndex` without a continuation.
    void PlayTestAnimation();

    Platform::Tween::Sequence TokenEarnAnimation(DailyQuestProgressView* row);
    Platform::Tween::Sequence AnimateRewardAmounts(bool hasSecondary);
    Platform::Tween::Sequence AnimateSecondaryRewardAndText(DailyQuestProgressView* row, float delay);

    int RunningFlightCount() const { return static_cast<int>(_runningFlights.size()); }
    int HoldersInFlightCount() const { return static_cast<int>(_holdersInFlight.size()); }

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    DailyQuestPopupView* popupView = nullptr;
    std::vector<DailyQuestProgressView*> progressViews;
    DailyQuestKoiProgressView* mainProgressView = nullptr;
    int testIndex = 0;
    AnimationPreset soviEaseIn;
    CurvedAnimationPreset tokenTravelPreset;
    Platform::Engine::AnimationCurve glowCurve;
    // The popup's sounds (set by the view).
    SoundManager* soundManager = nullptr;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Platform::Tween::Tweener GlowSweep(KoiRewardHolderView* holder, float seconds) const;
    Platform::Tween::Sequence CoinGlow(KoiRewardHolderView* holder) const;

    bool _hooked = false;
    KoiRewardHolderView* _tokenHolder = nullptr;
    KoiRewardHolderView* _secondaryHolder = nullptr;
    Platform::Engine::RectTransform* _target = nullptr;
    Platform::Engine::GameObject* _tokenImageParent = nullptr;
    std::vector<Platform::Tween::Sequence> _runningFlights;
    std::vector<KoiRewardHolderView*> _holdersInFlight;
};

}  // namespace Game
