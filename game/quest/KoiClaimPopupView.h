#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/animations/DailyQuestPanelAnimation.h"
#include "game/presentation/AnimationPreset.h"
#include "game/quest/IKoiClaimPopupView.h"
#include "game/quest/KoiClaimPopupModel.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/RoutineHandle.h"
#include "platform/tween/Sequence.h"

namespace Lanmere::Tandrel {
class Injector;
}  // namespace Lanmere::Tandrel

namespace Lanmere::Tandrel::View {
class Button;
}  // namespace Lanmere::Tandrel::View

namespace Platform::Engine {
class AudioSource;
class CloneMap;
class Image;
class ParticleSystem;
class ParticleSystemRenderer;
class Routine;
class Text;
}  // namespace Platform::Engine

namespace Game {

class AnalyticsEventDispatcher;
class BasePlatformHapticProvider;
class SoundManager;
class TextButtonView;
class VFXController;
struct FishSkeletonConfig;

// The koi claim popup: the new koi in its bubble, its name and description, a line telling the
// player to hold, and a hold button. Holding the button (or, once the opening has completed,
// anywhere on the background) for HOLD_DURATION releases the koi: the bubble charges with haptic
// ticks that come faster (Success, then Light until half the hold, Medium until its end, Failure),
// the line switches to the second hold text at half of it, and at the end the bubble bursts in a
// slow motion of the whole game, the hold button goes and the koi's title, description and the
// add-to-pond button come in (DailyQuestPanelAnimation). A popup gone while the game is slowed puts
// the game's pace back. Letting go earlier cancels the charge and fades
// the hold sound out over about 0.5 s. OnAutoClaimStarted runs the same release without a hand:
// presses are ignored from then on. After the release presses do nothing. The back key presses the
// add-to-pond button once it shows, and does nothing before. Its template is built in code; spawned
// for one opening. Main thread only.
class KoiClaimPopupView final : public Platform::Engine::Cloneable<KoiClaimPopupView, IKoiClaimPopupView> {
public:
    static constexpr float HOLD_DURATION = 3.5f;
    static constexpr const char* HOLD_BUTTON_TEXT_KEY = "HoldToReleaseText0";
    static constexpr const char* ADD_TO_POND_KEY = "AddToPondText";
    static constexpr const char* ADD_TO_COLLECTION_KEY = "AddToCollection";

    static KoiClaimPopupView& MakeTemplate();
    static const KoiClaimPopupView& Template();

    KoiClaimPopupView() = default;
    KoiClaimPopupView(const KoiClaimPopupView& other) = default;

    void Inject(Lanmere::Tandrel::Injector& in);

    void InitializePopup(const KoiClaimPopupModel& model) override;
    void InitButtons(std::function<void()> onClose, std::function<void()> onAddToPond, std::int32_t fishId, bool isTimedKoi) override;
    void InitText(const std::string& title, const std::string& description, const std::string& holdRelease1Text,
                  const std::string& holdRelease2Text) override;
    void InitPanel(int selectedFishCount, std::int32_t fishId, int collectedFishCount) override;
    void SetBubbleVFX(KoiBubbleVFXController* vfx) override;
    KoiBubbleVFXController* GetBubbleVFX() const override { return _bubbleVFX.Get(); }
    Platform::Engine::RectTransform* BubbleParentRt() const override { return bubbleParentRt; }
    void AnimatePopupOpening(float existingPanelFadeOutDuration) override;
    void OnAutoClaimStarted() override;
    bool CloseByBackKey() override;

    void OnHoldButtonPressed();
    void OnHoldButtonReleased();
    void BgButtonPointerDown();
    void BgButtonPointerUp();
    void OnAddToPondButtonClicked();
    // 0: the first hold text, 1: the second; other indices are ignored.
    void ChangeInfoText(int textIndex);
    void NormalizedPressTime(float normalizedTime);
    void OnOpeningCompleted();

    bool IsClaiming() const { return _isClaiming; }
    bool IsClaimed() const { return _isClaimed; }
    bool HasChargingStarted() const { return _hasChargingStarted; }
    bool IsBackgroundHoldEnabled() const { return _bgHoldEnabled && !_bgHoldRemoved; }
    std::int32_t FishId() const { return _fishId; }
    int InfoTextChanges() const { return _infoTextChanges; }
    float HoldSoundVolume() const;

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::Text* titleText = nullptr;
    Platform::Engine::Text* descriptionText = nullptr;
    Platform::Engine::Text* infoText = nullptr;
    TextButtonView* holdButton = nullptr;
    TextButtonView* addToPondButton = nullptr;
    Platform::Engine::Image* rearOverlayImage = nullptr;
    Platform::Engine::Image* frontOverlayImage = nullptr;
    Platform::Engine::Image* midOverlayImage = nullptr;
    Platform::Engine::Image* buttonPulseImage = nullptr;
    Platform::Engine::Image* claimFadePanel = nullptr;
    Platform::Engine::Image* koiClaimLeftPatternImage = nullptr;
    Platform::Engine::Image* koiClaimRightPatternImage = nullptr;
    Platform::Engine::RectTransform* bubbleParentRt = nullptr;
    // The effects around the bubble: the ripple, the charging swirl, the burst, its glitter and lens
    // flare, the wisps, and the pulse under the hold button.
    Platform::Engine::ParticleSystem* rippleVFX = nullptr;
    Platform::Engine::ParticleSystem* chargeVFX = nullptr;
    Platform::Engine::ParticleSystem* explosionVFX = nullptr;
    Platform::Engine::ParticleSystem* explosionGlitterVFX = nullptr;
    Platform::Engine::ParticleSystem* explosionLensFlareVFX = nullptr;
    Platform::Engine::ParticleSystemRenderer* chargeVFXRenderer = nullptr;
    Platform::Engine::ParticleSystemRenderer* rippleVFXRenderer = nullptr;
    Platform::Engine::ParticleSystemRenderer* tapPulseParticleRenderer = nullptr;
    VFXController* claimBubbleWispsVFX = nullptr;
    // The bubble's flight and growth, the add-to-pond button's entrance, the koi's settle after the
    // burst.
    CurvedAnimationPreset bubbleMoveAnimationPreset;
    AnimationPreset buttonEaseIn{Platform::Tween::Ease::OutBack, 0.5f};
    Platform::Engine::AnimationCurve claimBubbleKoiScaleOutCurve;
    // The background's hold area: its press and release run BgButtonPointerDown and BgButtonPointerUp.
    Lanmere::Tandrel::View::Button* bgHoldButton = nullptr;
    // Seconds between charging haptics by the hold's normalised elapsed time: faster towards the end.
    Platform::Engine::AnimationCurve chargingHapticCurve = Platform::Engine::AnimationCurve::Linear(0, 0.3f, 1, 0.08f);

protected:
    void OnDestroy() override;

private:
    void StartHold(bool isAuto);
    void OnHoldCompleted(bool isAuto);
    void StartChargingEffect();
    void StopChargingEffect();
    void StopSequences();
    void TriggerInitialTapHaptic();
    void TriggerChargingHaptic();
    void TriggerExtraChargingHaptic();
    void TriggerChargingCompletedHaptic();
    DailyQuestPanelKoiClaimAnimationModel PanelModel();
    Platform::Engine::Routine HoldRoutine(bool isAuto);
    Platform::Engine::Routine ChargingRoutine();
    Platform::Engine::Routine HoldSoundFadeRoutine(Platform::Engine::ObjectRef<Platform::Engine::AudioSource> source, float startVolume);

    SoundManager* _soundManager = nullptr;
    BasePlatformHapticProvider* _hapticProvider = nullptr;
    FishSkeletonConfig* _fishSkeletonConfig = nullptr;
    AnalyticsEventDispatcher* _analyticsEventDispatcher = nullptr;

    Platform::Engine::ObjectRef<KoiBubbleVFXController> _bubbleVFX;   // handed back to the pond, it may go first
    KoiClaimPopupModel _model;
    std::function<void()> _onCloseAction;
    std::function<void()> _onAddToPondClicked;
    DailyQuestPanelAnimation _dailyQuestPanelAnimation;
    Platform::Tween::Sequence _koiClaimAnimationSeq;
    Platform::Tween::Sequence _koiExtraChargeAnimationSeq;
    Platform::Engine::RoutineHandle _holdRoutine;
    Platform::Engine::RoutineHandle _chargingRoutine;
    Platform::Engine::ObjectRef<Platform::Engine::AudioSource> _holdSource;
    std::string _holdToRelease1Text;
    std::string _holdToRelease2Text;
    std::int32_t _fishId = -1;
    int _selectedFishCount = 0;
    int _collectedFishCount = 0;
    int _infoTextChanges = 0;
    float _holdElapsed = 0;
    bool _hasChargingStarted = false;
    bool _isClaiming = false;
    bool _isClaimed = false;
    bool _bgHoldEnabled = false;
    bool _bgHoldRemoved = false;
    bool _holdListenersRemoved = false;
};

}  // namespace Game
