#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "framework/context/Hooks.h"
#include "game/presentation/Sound.h"
#include "game/telemetry/types/AnalyticsPopupType.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/RoutineHandle.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweener.h"

namespace Lanmere::Tandrel { class Injector; }

namespace Platform::Engine {
class AudioSource;
class GameObject;
class Routine;
}  // namespace Platform::Engine

namespace Game {

class ArenaService;
class AudioSourcePool;
class ISoundGameState;
class MainThemeHelper;
class PersistentAmbientAudioSourcePool;
class PlayerInventory;
class SettingsService;
struct GameSceneInitializedEvent;
struct MenuSceneInitializedEvent;
struct ReinitializeMenuEvent;
struct SetChangeCompletedEvent;
struct TutorialSceneInitializedEvent;

enum class SoundType : std::int32_t { AmbientSound = 0, Sfx = 1, Music = 2 };
enum class MusicThemeLevelEnum : std::int32_t { LowVolume = 0, HighVolume = 1 };

// The component of the sound manager's persistent object "SoundManager": it carries the manager's
// own sources and runs its routines (ambient layers, despawns, guard clearing).
class SoundManagerObject final : public Platform::Engine::Cloneable<SoundManagerObject> {};

// The game's one sound service, app-wide and eager. It plays four kinds of sound from the slots of
// its template ("Sounds/SoundManager"):
// - one-shot effects on one shared effect source (overlapping plays mix there), at the effects
//   volume: the same sound again within SFX_COOLDOWN (0.05 s of scaled time) plays once, another
//   sound plays; random effects never repeat the last random clip when there are two or more;
//   held and looping effects play on pooled sources that go back to the pool after the clip's
//   length and 5 % more;
// - the music: a playlist clip per level-start-button theme change (MainThemeHelper's rule), each
//   change a 3 s crossfade between two music sources, and the special themes (daily, explore,
//   kintsugi, botanic, mini-game, tutorial);
// - the set's ambient track: one routine per layer on a source of the ambient pool, each with its
//   drawn clip, pitch, pan and pause, at the layer's volume times the ambient volume; the ambience
//   mixer group's exposed "AudioMixerAmbientVolume" is 0 dB while the ambient volume is above 0 and
//   -80 dB at 0;
// - popup themes ("PopupThemes/" + the popup kind's theme name) that take over from the ambience
//   (0.5 of the ambient volume in 2 s, the layers to 0 in 1.5 s) while some popups are open.
// The volumes are the player's settings. RestoreAmbientTrack clears the disposed flag when it
// starts the set's track again, so the next scene set-up does not start it a second time.
// Every effect operation called is told by name to the test seam FeedbackRecorder (nothing is kept
// here); ambientOverride and ambientOverrides the last ambient-track override asked for by name and their
// count. Main thread only.
class SoundManager final : public Lanmere::Tandrel::IInitializable, public Lanmere::Tandrel::IDismissible {
public:
    static constexpr float LOW_VOLUME = 0.3f;
    static constexpr float HIGH_VOLUME = 1.0f;
    static constexpr float SFX_COOLDOWN = 0.05f;
    static constexpr float MUSIC_FADE_DURATION = 3.0f;
    static constexpr float AMBIENT_FADE_DURATION = 1.5f;
    static constexpr float POPUP_THEME_FADE_DURATION = 2.0f;
    static constexpr float POPUP_THEME_LEVEL = 0.5f;
    static constexpr float WATER_LOOP_RISE_DURATION = 1.5f;
    static constexpr float DESPAWN_TAIL = 0.05f;
    static constexpr const char* AMBIENT_VOLUME_PARAMETER = "AudioMixerAmbientVolume";
    static constexpr const char* POPUP_THEME_FOLDER = "PopupThemes/";

    SoundManager();
    ~SoundManager() override;

    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;
    void Dismiss() override;

    // One-shot effects: clip 0 of the slot named after the operation.
    void PlayButtonAppear() { PlayEffect("PlayButtonAppear", "buttonAppearSound"); }
    void PlayClaimPageOpening() { PlayEffect("PlayClaimPageOpening", "claimPageOpeningSound"); }
    void PlayCoinClaimPageOpening() { PlayEffect("PlayCoinClaimPageOpening", "coinClaimPageOpeningSound"); }
    void PlayLogoAppear() { PlayEffect("PlayLogoAppear", "logoAppearSound"); }
    void PlayEntryOrOverlay() { PlayEffect("PlayEntryOrOverlay", "entryOrOverlaySound"); }
    void PlayHolderHit() { PlayEffect("PlayHolderHit", "holderHitSound"); }
    void PlayTutorialIntroSweep() { PlayEffect("PlayTutorialIntroSweep", "tutorialIntroSweepSound"); }
    void PlayTutorialBonusLetters() { PlayEffect("PlayTutorialBonusLetters", "tutorialBonusLettersSound"); }
    void PlayTutorialButtonAppear() { PlayEffect("PlayTutorialButtonAppear", "tutorialButtonAppearSound"); }
    void PlayTutorialPopover() { PlayEffect("PlayTutorialPopover", "tutorialPopoverSound"); }
    void PlayExplorePageEntry() { PlayEffect("PlayExplorePageEntry", "explorePageEntrySound"); }
    void PlayExplorePortalOpening() { PlayEffect("PlayExplorePortalOpening", "explorePortalOpeningSound"); }
    void PlayReachedMilestone() { PlayEffect("PlayReachedMilestone", "reachedMilestoneSound"); }
    void PlayProgressBar() { PlayEffect("PlayProgressBar", "progressBarSound"); }
    void PlayProgressBarFilled() { PlayEffect("PlayProgressBarFilled", "progressBarFilledSound"); }
    void PlayTick() { PlayEffect("PlayTick", "tickSound"); }
    void PlayLevelStart() { PlayEffect("PlayLevelStart", "levelStartSound"); }
    void PlayShuffle() { PlayEffect("PlayShuffle", "shuffleSound"); }
    void PlayWordCorrect() { PlayEffect("PlayWordCorrect", "wordCorrectSound"); }
    void PlayLetterFit() { PlayEffect("PlayLetterFit", "letterFitSound"); }
    void PlayWrongWord() { PlayEffect("PlayWrongWord", "wrongWordSound"); }
    void PlayWordAlready() { PlayEffect("PlayWordAlready", "wordAlreadySound"); }
    void PlayExtraWord() { PlayEffect("PlayExtraWord", "extraWordSound"); }
    void PlayExtraWordStones() { PlayEffect("PlayExtraWordStones", "extraWordStonesSound"); }
    void PlayHintUse() { PlayEffect("PlayHintUse", "hintUseSound"); }
    void PlayHintLetterOpening() { PlayEffect("PlayHintLetterOpening", "hintLetterOpeningSound"); }
    void PlayMoonlightHintUse() { PlayEffect("PlayMoonlightHintUse", "moonlightHintUseSound"); }
    void PlayLastWordHighlight() { PlayEffect("PlayLastWordHighlight", "lastWordHighlightSound"); }
    void PlayProgressiveMissionToast() { PlayEffect("PlayProgressiveMissionToast", "progressiveMissionToastSound"); }
    void PlayEndGameWinOrbsAppear() { PlayEffect("PlayEndGameWinOrbsAppear", "endGameWinOrbsAppearSound"); }
    void PlayEndGameWinOrbsMoveHit() { PlayEffect("PlayEndGameWinOrbsMoveHit", "endGameWinOrbsMoveHitSound"); }
    void PlayEndGameProgress() { PlayEffect("PlayEndGameProgress", "endGameProgressSound"); }
    void PlayEndGamePortalThumbnailChange() { PlayEffect("PlayEndGamePortalThumbnailChange", "endGamePortalThumbnailChangeSound"); }
    void PlayEndGamePortalOpening() { PlayEffect("PlayEndGamePortalOpening", "endGamePortalOpeningSound"); }
    void PlayEndGameStreakPage() { PlayEffect("PlayEndGameStreakPage", "endGameStreakPageSound"); }
    void PlayDailyIntroductionOrbMove() { PlayEffect("PlayDailyIntroductionOrbMove", "dailyIntroductionOrbMoveSound"); }
    void PlayDailyEntry() { PlayEffect("PlayDailyEntry", "dailyEntrySound"); }
    void PlayDailyWheelLetterIncrease() { PlayEffect("PlayDailyWheelLetterIncrease", "dailyWheelLetterIncreaseSound"); }
    void PlayDailyCompleted() { PlayEffect("PlayDailyCompleted", "dailyCompletedSound"); }
    void PlayDailyPuzzleGetRewardsOrbMove() { PlayEffect("PlayDailyPuzzleGetRewardsOrbMove", "dailyPuzzleGetRewardsOrbMoveSound"); }
    void PlayDailyProgressCompletedOrbMove() { PlayEffect("PlayDailyProgressCompletedOrbMove", "dailyProgressCompletedOrbMoveSound"); }
    void PlayDailyPuzzleCardAppear() { PlayEffect("PlayDailyPuzzleCardAppear", "dailyPuzzleCardAppearSound"); }
    void PlayDailyPuzzleCardClaim() { PlayEffect("PlayDailyPuzzleCardClaim", "dailyPuzzleCardClaimSound"); }
    void PlayKoiNewOnProgress() { PlayEffect("PlayKoiNewOnProgress", "koiNewOnProgressSound"); }
    void PlayKoiSelect() { PlayEffect("PlayKoiSelect", "koiSelectSound"); }
    void PlayKoiFishEntry() { PlayEffect("PlayKoiFishEntry", "koiFishEntrySound"); }
    void PlayKoiClaimHoldXplode() { PlayEffect("PlayKoiClaimHoldXplode", "koiClaimHoldXplodeSound"); }
    void PlayKoiPostClaimFishEntry() { PlayEffect("PlayKoiPostClaimFishEntry", "koiPostClaimFishEntrySound"); }
    void PlayKintsugiIntro() { PlayEffect("PlayKintsugiIntro", "kintsugiIntroSound"); }
    void PlayKintsugiAssemble() { PlayEffect("PlayKintsugiAssemble", "kintsugiAssembleSound"); }
    void PlayKintsugiSilhouette() { PlayEffect("PlayKintsugiSilhouette", "kintsugiSilhouetteSound"); }
    void PlayKintsugiStageMend() { PlayEffect("PlayKintsugiStageMend", "kintsugiStageMendSound"); }
    void PlayKintsugiComplete() { PlayEffect("PlayKintsugiComplete", "kintsugiCompleteSound"); }
    void PlayBotanicEntry() { PlayEffect("PlayBotanicEntry", "botanicEntrySound"); }
    void PlayBotanicOrbHit() { PlayEffect("PlayBotanicOrbHit", "botanicOrbHitSound"); }
    void PlayBotanicStageComplete() { PlayEffect("PlayBotanicStageComplete", "botanicStageCompleteSound"); }
    void PlayBotanicFullCompleteOrb() { PlayEffect("PlayBotanicFullCompleteOrb", "botanicFullCompleteOrbSound"); }
    void PlayMemoryGameStartButton() { PlayEffect("PlayMemoryGameStartButton", "memoryGameStartButtonSound"); }
    void PlayMemoryGameTile() { PlayEffect("PlayMemoryGameTile", "memoryGameTileSound"); }
    void PlayMemoryGameFlip() { PlayEffect("PlayMemoryGameFlip", "memoryGameFlipSound"); }
    void PlayMemoryGameMatch() { PlayEffect("PlayMemoryGameMatch", "memoryGameMatchSound"); }
    void PlayMemoryGameWin() { PlayEffect("PlayMemoryGameWin", "memoryGameWinSound"); }
    void PlayMemoryGameFail() { PlayEffect("PlayMemoryGameFail", "memoryGameFailSound"); }
    void PlayPhoenixAppear() { PlayEffect("PlayPhoenixAppear", "phoenixAppearSound"); }
    void PlayPhoenixFlight() { PlayEffect("PlayPhoenixFlight", "phoenixFlightSound"); }
    void PlayPhoenixEndGame() { PlayEffect("PlayPhoenixEndGame", "phoenixEndGameSound"); }

    void PlayButtonPressed() { PlayEffect("PlayButtonPressed", "buttonSounds", 0); }
    void PlayButtonReleased() { PlayEffect("PlayButtonReleased", "buttonSounds", 1); }
    void PlayOrbAppear() { PlayEffect("PlayOrbAppear", "orbSounds", 0); }
    void PlayOrbMove() { PlayEffect("PlayOrbMove", "orbSounds", 1); }
    void PlayOrbHit() { PlayEffect("PlayOrbHit", "orbSounds", 2); }
    void PlayDailyEndGameStage1Win() { PlayEffect("PlayDailyEndGameStage1Win", "dailyEndGameWinSounds", 0); }
    void PlayDailyEndGameStage2Win() { PlayEffect("PlayDailyEndGameStage2Win", "dailyEndGameWinSounds", 1); }
    void PlayDailyEndGameStage3Win() { PlayEffect("PlayDailyEndGameStage3Win", "dailyEndGameWinSounds", 2); }
    void PlayRibbonCongratsSound() { PlayEffect("PlayRibbonCongratsSound", "ribbonCongratsSound", 0); }
    void PlayAvatar(int index);
    void PlayKoiRipple();
    void PlayTutorialPopupOpenedSound();
    // The wheel's rising letter tones: each selected letter plays the next clip, a deselection
    // replays the clip of the letter now last, a release starts again at clip 0.
    void PlayLetterSelect();
    void PlayLetterDeselect();
    void LetterRelease();
    void LetterReleased() { LetterRelease(); }
    // Clip 0, then the theme-change rule.
    void PlayLevelStartButton();
    // Held and looping effects on pooled sources (nothing while the effects are muted).
    Platform::Engine::AudioSource* PlayKoiClaimHold();
    Platform::Engine::AudioSource* PlayBotanicWaterLoop();
    // Fades the source to 0, then stops it and returns it to the pool; nothing for null.
    void StopLoopingSound(Platform::Engine::AudioSource* source, float fadeDuration);

    // General sound operations.
    void PlaySfxClip(const Sound* sound, int clipIndex);
    void PlayRandomSfxClip(const Sound* sound);
    Platform::Engine::AudioSource* PlayClipClassic(const Sound* sound, SoundType soundType, int clipIndex, bool looping);
    Platform::Engine::AudioSource* GetAvailableAudioSource(SoundType soundType, bool looping);
    Platform::Engine::AudioSource* CreateSingleAudioSource(SoundType soundType);
    float GetSoundTypeVolume(SoundType soundType) const;
    // A configured slot, nullptr when the template has none of that name.
    const Sound* Slot(std::string_view name) const;

    // Music.
    void PlayMainTheme(bool clipChanged, int index, bool incrementIndex);
    void ClipChange(int index, bool incrementIndex);
    void ForceUpdateMainTheme(bool resetToFirst);
    void ForceThemeSong(int index);
    void FadeInMainTheme();
    void FadeOutMainTheme(float volume, float duration);
    void PauseMainTheme();
    float GetCurrentVolumeOfMainTheme() const;
    void SetMainThemeSource();
    void SetSpecialTheme(const Sound* sound);
    void SetDailyTheme();
    void SetExploreTheme();
    void SetKintsugiTheme(std::shared_ptr<CompoundTrack> track);
    void SetBotanicTheme(std::shared_ptr<CompoundTrack> track);
    void SetMiniGameTheme(std::shared_ptr<CompoundTrack> track);
    void OnReturnToMainMenuFromExplorePage();
    std::vector<std::shared_ptr<const Platform::Engine::AudioClip>> GetCurrentSongList() const;
    std::int32_t CurrentSongIndex() const;
    float MusicThemeLevel() const;
    Platform::Engine::AudioSource* SoviThemeSource() const { return _soviThemeSource; }
    const Sound* gameplayThemeSound() const;

    // Ambience and popup themes.
    void PlayAmbientTrack(bool overrideAmbientTrack);
    void OverrideAmbientTrack(std::shared_ptr<CompoundTrack> track);
    // The packaged track of that name ("" or a missing track: none plays).
    void OverrideAmbientTrack(const std::string& trackName);
    void RestoreAmbientTrack();
    void DisposeCompoundTrack();
    void FadeOutAmbientSound();
    void FadeInAmbientSound();
    Platform::Engine::AudioSource* GetAmbientAudioSource();
    void ReleaseAmbientAudioSource(Platform::Engine::AudioSource* source);
    void PlayPopupTheme(AnalyticsPopupType popupType);
    void StopPopupTheme();

    // Volumes.
    void LoadSettings();
    void SetSfxVolume(float volume);
    void SetMusicVolume(float volume);
    void SetAmbientVolume(float volume);
    void SetAmbientMixerVolume(bool isOn);

    // What plays, for the admin panel and the tests.
    const std::vector<CompoundableSound*>& AmbientSounds() const { return _ambientSounds; }
    const std::shared_ptr<CompoundTrack>& AmbientTrack() const { return _ambientTrack; }
    bool IsAmbientTrackDisposed() const { return _isAmbientTrackDisposed; }
    Platform::Engine::AudioSource* SfxAudioSource() const { return sfxAudioSource; }
    Platform::Engine::AudioSource* PopupThemeSource() const { return _popupThemeSource; }
    float SfxVolume() const { return _sfxVolume; }
    float MusicVolume() const { return _musicVolume; }
    float AmbientVolume() const { return _ambientVolume; }

    std::string ambientOverride;
    int ambientOverrides = 0;

private:
    void PlayEffect(std::string_view operation, std::string_view slot, int clipIndex = 0);
    bool PassesEffectGuard(const Sound* sound);
    void LevelButtonThemeChange();
    void NextThemeSource();
    void PlayOnThemeSource(const Sound* sound, std::size_t clipIndex);
    void TweenVolume(Platform::Engine::AudioSource* source, float to, float duration, Platform::Tween::Tweener* keep);
    void SetUpMenu(bool clipChanged);
    void RestartDisposedTrack();
    void LoadSetTrack();
    void DrawLayer(CompoundableSound& layer);
    void ReturnToPool(Platform::Engine::AudioSource* source);
    Platform::Engine::Routine AmbientLayer(CompoundableSound* layer, std::shared_ptr<CompoundTrack> track);
    Platform::Engine::Routine DespawnAudioSource(Platform::Engine::AudioSource* source);
    Platform::Engine::Routine ClearActiveSound(const Sound* sound);
    Platform::Engine::RoutineHandle StartManagerRoutine(Platform::Engine::Routine routine);

    void OnGameSceneInitialized(const GameSceneInitializedEvent& event);
    void OnMenuSceneInitialized(const MenuSceneInitializedEvent& event);
    void OnReinitializeMenu(const ReinitializeMenuEvent& event);
    void OnTutorialSceneInitialized(const TutorialSceneInitializedEvent& event);
    void OnSetChangeCompleted(const SetChangeCompletedEvent& event);

    SettingsService* _settingsService = nullptr;
    PlayerInventory* _playerInventory = nullptr;
    ArenaService* _arenaService = nullptr;
    MainThemeHelper* _mainThemeHelper = nullptr;
    ISoundGameState* _gameState = nullptr;
    AudioSourcePool* _audioSourcePool = nullptr;
    PersistentAmbientAudioSourcePool* _ambientAudioSourcePool = nullptr;

    SoundManagerConfig config_;
    Platform::Engine::ObjectRef<SoundManagerObject> object_;
    Platform::Engine::AudioSource* sfxAudioSource = nullptr;
    std::vector<Platform::Engine::AudioSource*> soviThemeSources;
    std::vector<Platform::Tween::Tweener> themeFades_;   // one per music source

    Platform::Engine::AudioSource* _soviThemeSource = nullptr;
    std::size_t _soviThemeSourceIndex = 0;
    std::set<const Sound*> _activeSounds;
    std::optional<Sound> _popupTheme;
    Platform::Engine::AudioSource* _popupThemeSource = nullptr;
    Platform::Tween::Tweener popupThemeFade_;
    float _sfxVolume = 1;
    float _musicVolume = 1;
    float _ambientVolume = 1;
    std::shared_ptr<CompoundTrack> _ambientTrack;
    std::shared_ptr<CompoundTrack> playingTrack_;   // the track whose layers play
    std::vector<CompoundableSound*> _ambientSounds;
    std::vector<Platform::Engine::RoutineHandle> ambientRoutines_;
    std::vector<Platform::Tween::Tweener> _ambientFadeTweens;
    Platform::Tween::Tween pendingAmbientStart_;
    std::int32_t _letterSelectIndex = 0;
    std::int32_t _themeIndex = 0;
    bool _isAmbientTrackDisposed = false;
    bool _initialized = false;
    std::int32_t _firstLevelThemeSkipLevel = -1;
    MusicThemeLevelEnum _musicThemeLevel = MusicThemeLevelEnum::HighVolume;
    std::int32_t _lastClipIndex = -1;
    const Sound* _lastPlayedSound = nullptr;
    double _lastSfxTime = 0;
    bool following_ = false;
};

}  // namespace Game
