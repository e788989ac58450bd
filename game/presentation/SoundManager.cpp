/*
 * Plays the game's effects, music and ambience from the named slots of a loaded configuration.
 * Short effects pass a mute and cooldown guard and then share one source, while held and looping
 * ones borrow sources from a pool. Music alternates between two sources so that one can fade out
 * as the other fades in, and ambience runs one routine per layer of the current track. Initialize
 * must come first, because it loads the slots and creates the persistent object that carries the
 * sources and runs the routines. The scene events then pick the music source, start or change the
 * theme, and restart ambience that a set change has stopped.
 */
#include "game/presentation/SoundManager.h"

#include <algorithm>
#include <exception>
#include <string>
#include <cmath>
#include <utility>

#include "framework/context/ContextExtensions.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/economy/items/MusicThemeItem.h"
#include "game/presentation/AudioSourcePool.h"
#include "game/presentation/FeedbackRecorder.h"
#include "game/presentation/ISoundGameState.h"
#include "game/presentation/MainThemeHelper.h"
#include "game/presentation/PersistentAmbientAudioSourcePool.h"
#include "game/seasonal/arena/ArenaService.h"
#include "game/shell/events/GameSceneInitializedEvent.h"
#include "game/shell/events/MenuSceneInitializedEvent.h"
#include "game/shell/events/ReinitializeMenuEvent.h"
#include "game/shell/events/SetChangeCompletedEvent.h"
#include "game/shell/events/TutorialSceneInitializedEvent.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/shell/settings/SettingsService.h"
#include "platform/engine/Application.h"
#include "platform/engine/AudioClip.h"
#include "platform/engine/AudioMixer.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/tween/Tweens.h"
#include "sdk/core/random/PCGRandom.h"

namespace Game {
namespace {

using Platform::Engine::AudioSource;
using Lanmere::Corvane::Tools::PCGRandom;

// Lower is more important: the ambience and the music keep their voices when effects run out.
int PriorityOf(SoundType type) { return type == SoundType::Sfx ? 2 : 0; }

// Without an application the clock stands at 0. PassesEffectGuard then sees no time pass, so a
// direct repeat of a sound is dropped, while a different sound still plays.
double SoundClock() {
    const Platform::Engine::Application* app = Platform::Engine::Application::TryCurrent();
    return app != nullptr ? app->Time() : 0.0;
}

// Brings an index into 0 to count - 1 for negative values too, where a plain % would keep the
// minus sign: with 5 clips, 7 gives 2 and -1 gives (-1 + 5) % 5 = 4. A count of 0 gives 0 instead
// of a division by zero.
int Wrap(int value, int count) { return count <= 0 ? 0 : ((value % count) + count) % count; }

// The clamp keeps the values that DrawLayer interpolates with it inside the layer's configured
// minimum and maximum.
float Percentage() { return std::clamp(PCGRandom::Default().NextPercentage(), 0.0f, 1.0f); }

// Looks the value up in the enum's member list; a value that is not listed gives an empty name.
std::string_view PopupTypeName(AnalyticsPopupType type) {
    for (const auto& [member, name] : EnumMembers(AnalyticsPopupType{})) {
        if (member == type) return name;
    }
    return {};
}

}  // namespace

SoundManager::SoundManager() = default;

// The delayed ambient start captures this, so it has to be killed before the manager goes away.
// The fades only hold guarded references to their sources.
SoundManager::~SoundManager() {
    for (auto& fade : themeFades_) fade.Kill();
    for (auto& fade : _ambientFadeTweens) fade.Kill();
    popupThemeFade_.Kill();
    pendingAmbientStart_.Kill();
}

// The rest of the class treats each of these pointers as possibly null and has a fallback: without
// settings the volumes stay at 1, without an inventory the theme index is 0, without a pool no
// pooled source is handed out.
void SoundManager::Inject(Lanmere::Tandrel::Injector& in) {
    in(_settingsService, false);
    in(_playerInventory, false);
    in(_arenaService, false);
    in(_mainThemeHelper, false);
    in(_gameState, false);
    in(_audioSourcePool, false);
    in(_ambientAudioSourcePool, false);
}

void SoundManager::Initialize() {
    // Has to be loaded before the first Slot call. Slot hands out pointers into config_.sounds,
    // and _lastPlayedSound and _activeSounds keep such pointers, so replacing config_ later would
    // leave them dangling.
    config_ = SoundManagerConfig::Load();
    if (!config_.audioMixer.empty()) {
        auto& mixer = Platform::Engine::AudioMixer::Named(config_.audioMixer);
        for (const auto& group : config_.mixerGroups) mixer.AddGroup(group.name, group.volumeParameter);
    }
    // The sources and routines live on this object, so it must outlast scene changes; otherwise
    // music and ambience would end with the scene. It also has to exist before
    // CreateSingleAudioSource, which returns null without it.
    auto& holder = Platform::Engine::GameObject::Create("SoundManager");
    holder.SurviveSceneLoads();
    object_ = &holder.AddComponent<SoundManagerObject>();
    sfxAudioSource = CreateSingleAudioSource(SoundType::Sfx);
    for (int i = 0; i < 2; ++i) soviThemeSources.push_back(CreateSingleAudioSource(SoundType::Music));
    // Runs parallel to soviThemeSources: _soviThemeSourceIndex indexes both, so their sizes must
    // stay equal.
    themeFades_.resize(soviThemeSources.size());
    // The shared effect source keeps this one mixer group. PlaySfxClip and PlayRandomSfxClip do
    // not switch it to the group of the sound they play.
    if (const Sound* sfx = Slot("buttonSounds")) sfxAudioSource->SetOutputAudioMixerGroup(sfx->Group());

    // The effect source was created with the default volume of 1, so the loaded value has to be
    // applied to it explicitly on the next line.
    LoadSettings();
    SetSfxVolume(_sfxVolume);
    SetAmbientMixerVolume(_ambientVolume > 0);
    _themeIndex = _playerInventory != nullptr ? _playerInventory->Get<MusicThemeItem>() : 0;
    // With a level number of 0 the ambience does not start here; OnTutorialSceneInitialized starts
    // it itself.
    if (_playerInventory == nullptr || _playerInventory->Get<LevelNumberItem>() != 0) PlayAmbientTrack(false);

    // A context without the scene events (a test's) gets a manager that follows none of them.
    try {
        FollowEvent<GameSceneInitializedEvent>(this, TANDREL_LISTENER(this, &SoundManager::OnGameSceneInitialized));
        FollowEvent<MenuSceneInitializedEvent>(this, TANDREL_LISTENER(this, &SoundManager::OnMenuSceneInitialized));
        FollowEvent<ReinitializeMenuEvent>(this, TANDREL_LISTENER(this, &SoundManager::OnReinitializeMenu));
        FollowEvent<TutorialSceneInitializedEvent>(this, TANDREL_LISTENER(this, &SoundManager::OnTutorialSceneInitialized));
        FollowEvent<SetChangeCompletedEvent>(this, TANDREL_LISTENER(this, &SoundManager::OnSetChangeCompleted));
        following_ = true;
    } catch (const std::exception&) {
        following_ = true;   // those followed before the missing one are unfollowed at Dismiss
    }
}

void SoundManager::Dismiss() {
    // Makes a second call, or a call without an earlier Initialize, do nothing.
    if (!following_) return;
    following_ = false;
    try {
        UnfollowEvent<GameSceneInitializedEvent>(this, TANDREL_LISTENER(this, &SoundManager::OnGameSceneInitialized));
        UnfollowEvent<MenuSceneInitializedEvent>(this, TANDREL_LISTENER(this, &SoundManager::OnMenuSceneInitialized));
        UnfollowEvent<ReinitializeMenuEvent>(this, TANDREL_LISTENER(this, &SoundManager::OnReinitializeMenu));
        UnfollowEvent<TutorialSceneInitializedEvent>(this,
                                                     TANDREL_LISTENER(this, &SoundManager::OnTutorialSceneInitialized));
    } catch (const std::exception&) {
        // An event the context never had was never followed.
    }
}

// The same name gives the same address each time, which the cooldown and _activeSounds rely on, as
// they compare sounds by pointer.
const Sound* SoundManager::Slot(std::string_view name) const {
    const auto found = config_.sounds.find(std::string(name));
    return found != config_.sounds.end() ? &found->second : nullptr;
}

// Without the persistent object nothing can run the routine: it is dropped and the caller gets an
// empty handle.
Platform::Engine::RoutineHandle SoundManager::StartManagerRoutine(Platform::Engine::Routine routine) {
    if (!object_) return {};
    return object_->StartRoutine(std::move(routine));
}

// ---- Effects ----

void SoundManager::PlayEffect(std::string_view operation, std::string_view slot, int clipIndex) {
    // Recorded ahead of the guard, so the recorder also hears of effects that are muted, missing
    // or inside the cooldown.
    FeedbackRecorder::RecordSound(operation);
    PlaySfxClip(Slot(slot), clipIndex);
}

// Not a pure test: a pass records the sound and the time, so it should run once per play. A muted
// or null attempt leaves that record as it was.
bool SoundManager::PassesEffectGuard(const Sound* sound) {
    if (_sfxVolume <= 0 || sound == nullptr) return false;
    const double now = SoundClock();
    // Works per slot, not per clip, and remembers only the last sound. The same slot at 1.00 s and
    // 1.03 s plays once; a third call at 1.06 s plays, because the dropped one did not move
    // _lastSfxTime. Two slots played in turn do not hold each other back.
    if (sound == _lastPlayedSound && now - _lastSfxTime < SFX_COOLDOWN) return false;
    _lastPlayedSound = sound;
    _lastSfxTime = now;
    return true;
}

void SoundManager::PlaySfxClip(const Sound* sound, int clipIndex) {
    // A negative index has to be refused before the cast below, which would turn -1 into the
    // largest std::size_t.
    if (!PassesEffectGuard(sound) || clipIndex < 0 || sfxAudioSource == nullptr) return;
    if (auto clip = sound->Clip(static_cast<std::size_t>(clipIndex))) sfxAudioSource->PlayOneShot(clip);
}

void SoundManager::PlayRandomSfxClip(const Sound* sound) {
    if (!PassesEffectGuard(sound) || sfxAudioSource == nullptr || sound->ClipCount() == 0) return;
    const auto count = static_cast<std::int32_t>(sound->ClipCount());
    // Draws again until the index differs from the last one. The count > 1 test matters: with a
    // single clip the loop could not end once that clip had been played.
    std::int32_t index = PCGRandom::Default().NextInt(0, count);
    while (count > 1 && index == _lastClipIndex) index = PCGRandom::Default().NextInt(0, count);
    // One memory for all sounds played through this method, so an index just used by one slot is
    // also avoided in the next slot that has two or more clips.
    _lastClipIndex = index;
    if (auto clip = sound->Clip(static_cast<std::size_t>(index))) sfxAudioSource->PlayOneShot(clip);
}

void SoundManager::PlayAvatar(int index) { PlayEffect("PlayAvatar", "avatarSounds", index); }

void SoundManager::PlayKoiRipple() {
    FeedbackRecorder::RecordSound("PlayKoiRipple");
    PlayRandomSfxClip(Slot("koiRippleSounds"));
}

void SoundManager::PlayTutorialPopupOpenedSound() {
    FeedbackRecorder::RecordSound("PlayTutorialPopupOpenedSound");
    const Sound* sound = Slot("tutorialPopupOpenedSound");
    // A second, longer guard on top of the cooldown: the sound stays blocked until
    // ClearActiveSound removes it, playFrequency seconds after it was requested.
    if (sound == nullptr || _activeSounds.contains(sound) || sound->ClipCount() == 0) return;
    PlaySfxClip(sound, PCGRandom::Default().NextInt(0, static_cast<std::int32_t>(sound->ClipCount())));
    // Entered even if PlaySfxClip stayed silent, so a muted request blocks the sound for the same
    // time.
    _activeSounds.insert(sound);
    StartManagerRoutine(ClearActiveSound(sound));
}

// Reads the sound on a later frame, so it may only be given a pointer that stays valid, such as
// one from Slot.
Platform::Engine::Routine SoundManager::ClearActiveSound(const Sound* sound) {
    co_await Platform::Engine::WaitSeconds{sound->playFrequency};
    _activeSounds.erase(sound);
}

void SoundManager::PlayLetterSelect() {
    FeedbackRecorder::RecordSound("PlayLetterSelect");
    const Sound* sound = Slot("letterSelectSounds");
    const int count = sound != nullptr ? static_cast<int>(sound->ClipCount()) : 0;
    // The counter holds the number of selected letters, which is also the index of the next clip.
    // It moves on even if the clip is muted or held back by the cooldown, so the pitch follows the
    // letters and not the sounds heard. Past the last clip it wraps to the first.
    PlaySfxClip(sound, Wrap(_letterSelectIndex, count));
    ++_letterSelectIndex;
}

void SoundManager::PlayLetterDeselect() {
    FeedbackRecorder::RecordSound("PlayLetterDeselect");
    const Sound* sound = Slot("letterSelectSounds");
    const int count = sound != nullptr ? static_cast<int>(sound->ClipCount()) : 0;
    const int index = _letterSelectIndex;
    _letterSelectIndex = index - 1;
    // After three selections the counter is 3 and clips 0, 1 and 2 have played. A deselection sets
    // it to 2 and plays clip 3 - 2 = 1, that of the second letter; the next selection plays clip 2
    // again.
    PlaySfxClip(sound, Wrap(index - 2, count));
}

void SoundManager::LetterRelease() {
    FeedbackRecorder::RecordSound("LetterReleased");
    _letterSelectIndex = 0;
}

void SoundManager::PlayLevelStartButton() {
    PlayEffect("PlayLevelStartButton", "levelStartButtonSound");
    LevelButtonThemeChange();
}

// The clip does not loop, so PlayClipClassic also schedules the source's return to the pool. The
// returned pointer is the caller's only until then.
AudioSource* SoundManager::PlayKoiClaimHold() {
    FeedbackRecorder::RecordSound("PlayKoiClaimHold");
    const Sound* sound = Slot("koiClaimHoldSound");
    return sound != nullptr ? PlayClipClassic(sound, SoundType::Sfx, 0, false) : nullptr;
}

// A looping source has no scheduled return. The caller has to pass it to StopLoopingSound, or the
// pool does not get it back.
AudioSource* SoundManager::PlayBotanicWaterLoop() {
    FeedbackRecorder::RecordSound("PlayBotanicWaterLoop");
    const Sound* sound = Slot("botanicWaterLoopSound");
    AudioSource* source = sound != nullptr ? PlayClipClassic(sound, SoundType::Sfx, 0, true) : nullptr;
    if (source == nullptr) return nullptr;
    // PlayClipClassic has set the full effects volume, so the volume goes to 0 here for the rise
    // to begin from silence.
    source->SetVolume(0);
    TweenVolume(source, _sfxVolume, WATER_LOOP_RISE_DURATION, nullptr);
    return source;
}

void SoundManager::StopLoopingSound(AudioSource* source, float fadeDuration) {
    if (source == nullptr) return;
    // The fade below is registered with the source as its target, so a second stop of the same
    // source first kills the earlier stop's fade.
    Platform::Tween::KillByTarget(source);
    // The fade runs on after this call returns and the source may be destroyed meanwhile, so the
    // callbacks hold a reference they can test instead of the raw pointer.
    Platform::Engine::ObjectRef<AudioSource> alive(source);
    Platform::Tween::To<float>([alive] { return alive ? alive->Volume() : 0.0f; },
                               [alive](const float& volume) {
                                   if (alive) alive->SetVolume(volume);
                               },
                               0.0f, fadeDuration)
        .SetTarget(source)
        .OnComplete([this, alive] {
            if (!alive) return;
            alive->Stop();
            if (_audioSourcePool != nullptr) _audioSourcePool->Despawn(alive.Get());
        });
}

AudioSource* SoundManager::GetAvailableAudioSource(SoundType soundType, bool looping) {
    if (_audioSourcePool == nullptr || !object_) return nullptr;
    AudioSource* source = _audioSourcePool->Spawn(&object_->GetGameObject());
    if (source == nullptr) return nullptr;
    // Pooled sources are reused, so volume, priority, looping, pitch and pan are set afresh for
    // each user. Clip and mixer group are left to the caller.
    source->SetVolume(GetSoundTypeVolume(soundType));
    source->SetPriority(PriorityOf(soundType));
    source->SetPlayOnAwake(false);
    source->SetLoop(looping);
    source->SetPitch(1);
    source->SetPanStereo(0);
    return source;
}

AudioSource* SoundManager::PlayClipClassic(const Sound* sound, SoundType soundType, int clipIndex, bool looping) {
    // Only effects are refused when muted; the other types go on and get a source at their own
    // volume, even if that is 0.
    if (soundType == SoundType::Sfx && _sfxVolume <= 0) return nullptr;
    if (sound == nullptr || clipIndex < 0) return nullptr;
    // The clip is checked before a source is taken, so a missing clip does not cost the pool a
    // source.
    auto clip = sound->Clip(static_cast<std::size_t>(clipIndex));
    if (!clip) return nullptr;
    AudioSource* source = GetAvailableAudioSource(soundType, looping);
    if (source == nullptr) return nullptr;
    source->SetClip(clip);
    source->SetOutputAudioMixerGroup(sound->Group());
    source->Play();
    // A one-shot goes back to the pool by itself; a looping source belongs to the caller until it
    // is stopped.
    if (!looping) StartManagerRoutine(DespawnAudioSource(source));
    return source;
}

// For a 2 s clip the source stops at 2 s and returns to the pool at 2.1 s (DESPAWN_TAIL is 0.05 of
// the length). The source may be destroyed during either wait, so the reference is tested after
// both.
Platform::Engine::Routine SoundManager::DespawnAudioSource(AudioSource* source) {
    Platform::Engine::ObjectRef<AudioSource> alive(source);
    const float length = source->Clip() ? source->Clip()->Length() : 0.0f;
    co_await Platform::Engine::WaitSeconds{length};
    if (!alive) co_return;
    alive->Stop();
    co_await Platform::Engine::WaitSeconds{DESPAWN_TAIL * length};
    if (alive && _audioSourcePool != nullptr) _audioSourcePool->Despawn(alive.Get());
}

// These sources are components of the persistent object and stay there; unlike the pooled ones
// they must not be passed to Despawn.
AudioSource* SoundManager::CreateSingleAudioSource(SoundType soundType) {
    if (!object_) return nullptr;
    auto& source = object_->GetGameObject().AddComponent<AudioSource>();
    source.SetVolume(GetSoundTypeVolume(soundType));
    source.SetPriority(PriorityOf(soundType));
    source.SetPlayOnAwake(false);
    return &source;
}

float SoundManager::GetSoundTypeVolume(SoundType soundType) const {
    switch (soundType) {
        case SoundType::AmbientSound: return _ambientVolume;
        case SoundType::Music: return _musicVolume;
        case SoundType::Sfx: break;
    }
    return _sfxVolume;
}

// Fades from the source's present volume to a target fixed now, so a later change of the volume
// setting does not redirect a running fade. With a null keep the caller has no handle to cancel
// it.
void SoundManager::TweenVolume(AudioSource* source, float to, float duration, Platform::Tween::Tweener* keep) {
    if (source == nullptr) return;
    Platform::Engine::ObjectRef<AudioSource> alive(source);
    Platform::Tween::Tweener tween = Platform::Tween::To<float>([alive] { return alive ? alive->Volume() : 0.0f; },
                                                                [alive](const float& volume) {
                                                                    if (alive) alive->SetVolume(volume);
                                                                },
                                                                to, duration);
    // The fade held so far must be killed before its handle is overwritten, or two fades would
    // write the volume of the same source.
    if (keep != nullptr) {
        keep->Kill();
        *keep = tween;
    }
}

// ---- Music ----

const Sound* SoundManager::gameplayThemeSound() const {
    // Evaluated on each call, so the playlist and its clip count can change when an arena starts
    // or ends. Callers therefore fit their index to the current count each time.
    const bool arena = _arenaService != nullptr && _arenaService->ArenaState() == ArenaState::Ongoing;
    return Slot(arena ? "arenaGameplayThemes" : "gameplayThemes");
}

// Leaves the volume alone; callers pair it with FadeInMainTheme.
void SoundManager::PlayOnThemeSource(const Sound* sound, std::size_t clipIndex) {
    if (_soviThemeSource == nullptr || sound == nullptr) return;
    _soviThemeSource->SetClip(sound->Clip(clipIndex));
    _soviThemeSource->SetOutputAudioMixerGroup(sound->Group());
    _soviThemeSource->Play();
}

// An index of -1 stands for _themeIndex. If the current source is silent, the clip starts there
// without a crossfade, and clipChanged, incrementIndex and _themeIndex play no part beyond that
// choice. If music is already playing, only clipChanged replaces it, so a plain scene change lets
// the song run on.
void SoundManager::PlayMainTheme(bool clipChanged, int index, bool incrementIndex) {
    if (_soviThemeSource == nullptr) return;
    if (!_soviThemeSource->IsPlaying()) {
        const int chosen = index == -1 ? _themeIndex : index;
        FadeInMainTheme();
        const Sound* playlist = gameplayThemeSound();
        const int count = playlist != nullptr ? static_cast<int>(playlist->ClipCount()) : 0;
        // The index may come from the inventory and exceed the playlist: 7 with 5 clips plays clip
        // 2.
        PlayOnThemeSource(playlist, static_cast<std::size_t>(Wrap(chosen, count)));
        if (_mainThemeHelper != nullptr) _mainThemeHelper->SaveThemeIndex(chosen);
    } else if (clipChanged) {
        ClipChange(index, incrementIndex);
    }
}

// With two sources the index goes 0, 1, 0. Fade the outgoing source first, because the fade
// methods act on whichever source is current.
void SoundManager::NextThemeSource() {
    if (soviThemeSources.empty()) return;
    _soviThemeSourceIndex = (_soviThemeSourceIndex + 1) % soviThemeSources.size();
    _soviThemeSource = soviThemeSources[_soviThemeSourceIndex];
    _soviThemeSource->SetLoop(true);
}

void SoundManager::ClipChange(int index, bool incrementIndex) {
    if (_soviThemeSource == nullptr) return;
    const Sound* playlist = gameplayThemeSound();
    const int count = playlist != nullptr ? static_cast<int>(playlist->ClipCount()) : 0;
    int chosen = index == -1 ? _themeIndex : index;
    // The order makes the crossfade: fade out the current source, switch, start the clip on the
    // other source, fade that one in. FadeInMainTheme coming last also leaves the theme level at
    // HighVolume.
    FadeOutMainTheme(0, MUSIC_FADE_DURATION);
    NextThemeSource();
    // Clamped, not wrapped: 9 with 5 clips gives 4, and an empty playlist gives 0.
    chosen = std::clamp(chosen, 0, std::max(count - 1, 0));
    PlayOnThemeSource(playlist, static_cast<std::size_t>(chosen));
    FadeInMainTheme();
    if (_mainThemeHelper != nullptr) _mainThemeHelper->SaveThemeIndex(chosen);
    // With incrementIndex, _themeIndex names the clip for the next change, not the one now
    // playing: at 4 of 5 clips, clip 4 plays and the index becomes 0. Without it the index stays
    // on the clip just started.
    _themeIndex = incrementIndex ? Wrap(_themeIndex + 1, count) : chosen;
}

void SoundManager::FadeInMainTheme() {
    _musicThemeLevel = MusicThemeLevelEnum::HighVolume;
    if (_soviThemeSource == nullptr) return;
    TweenVolume(_soviThemeSource, _musicVolume, MUSIC_FADE_DURATION, &themeFades_[_soviThemeSourceIndex]);
}

void SoundManager::FadeOutMainTheme(float volume, float duration) {
    _musicThemeLevel = MusicThemeLevelEnum::LowVolume;
    if (_soviThemeSource == nullptr) return;
    TweenVolume(_soviThemeSource, volume, duration, &themeFades_[_soviThemeSourceIndex]);
}

void SoundManager::ForceUpdateMainTheme(bool resetToFirst) { ClipChange(resetToFirst ? 0 : _themeIndex, false); }

void SoundManager::ForceThemeSong(int index) {
    const Sound* playlist = gameplayThemeSound();
    const int count = playlist != nullptr ? static_cast<int>(playlist->ClipCount()) : 0;
    // An index outside the playlist selects the last clip. This also replaces -1, which
    // PlayMainTheme would otherwise read as a request for _themeIndex.
    if (index < 0 || index >= count) index = std::max(count - 1, 0);
    PlayMainTheme(true, index, false);
    // Needed because PlayMainTheme does not store the index when it starts a silent source.
    _themeIndex = index;
}

void SoundManager::PauseMainTheme() {
    if (_soviThemeSource != nullptr) _soviThemeSource->Pause();
}

float SoundManager::GetCurrentVolumeOfMainTheme() const {
    return _soviThemeSource != nullptr ? _soviThemeSource->Volume() : 0.0f;
}

// Until this has run _soviThemeSource is null, and playing, fading and changing the theme do
// nothing. It keeps the current index, so calling it again does not disturb a song that is
// playing.
void SoundManager::SetMainThemeSource() {
    if (soviThemeSources.empty()) return;
    _soviThemeSource = soviThemeSources[_soviThemeSourceIndex];
    _soviThemeSource->SetLoop(true);
}

void SoundManager::SetSpecialTheme(const Sound* sound) {
    // With the music muted the request is dropped, not postponed: the theme does not appear when
    // the volume is raised later.
    if (_musicVolume <= 0 || sound == nullptr) return;
    // A special theme may be requested before a scene set-up has picked a source.
    if (_soviThemeSource == nullptr) SetMainThemeSource();
    if (_soviThemeSource == nullptr) return;
    FadeOutMainTheme(0, MUSIC_FADE_DURATION);
    NextThemeSource();
    // _themeIndex is left alone, so the playlist later continues from where it was.
    PlayOnThemeSource(sound, 0);
    FadeInMainTheme();
}

void SoundManager::SetDailyTheme() {
    LoadSetTrack();
    SetSpecialTheme(Slot("dailyPuzzleTheme"));
    RestartDisposedTrack();
    _letterSelectIndex = 0;
}

void SoundManager::SetExploreTheme() { SetSpecialTheme(Slot("exploreTheme")); }

void SoundManager::SetKintsugiTheme(std::shared_ptr<CompoundTrack> track) {
    _ambientTrack = std::move(track);
    SetSpecialTheme(Slot("kintsugiTheme"));
    // True keeps the track assigned above; false would load the set's own track over it.
    PlayAmbientTrack(true);
}

void SoundManager::SetBotanicTheme(std::shared_ptr<CompoundTrack> track) {
    _ambientTrack = std::move(track);
    const Sound* botanic = Slot("botanicTheme");
    // A slot that is missing or has no clips falls back to the kintsugi theme.
    SetSpecialTheme(botanic != nullptr && botanic->ClipCount() > 0 ? botanic : Slot("kintsugiTheme"));
    PlayAmbientTrack(true);
}

void SoundManager::SetMiniGameTheme(std::shared_ptr<CompoundTrack> track) {
    DisposeCompoundTrack();
    _ambientTrack = std::move(track);
    SetSpecialTheme(Slot("miniGameTheme"));
    PlayAmbientTrack(true);
}

// A special theme may still be playing on the current source, and PlayMainTheme(false, ...) would
// leave it running; true forces the change back to the playlist.
void SoundManager::OnReturnToMainMenuFromExplorePage() { SetUpMenu(true); }

std::vector<std::shared_ptr<const Platform::Engine::AudioClip>> SoundManager::GetCurrentSongList() const {
    std::vector<std::shared_ptr<const Platform::Engine::AudioClip>> songs;
    if (const Sound* playlist = gameplayThemeSound()) {
        for (std::size_t i = 0; i < playlist->ClipCount(); ++i) songs.push_back(playlist->Clip(i));
    }
    return songs;
}

// Reads the stored choice, not _themeIndex, which may already point to the next clip.
std::int32_t SoundManager::CurrentSongIndex() const {
    return _playerInventory != nullptr ? _playerInventory->Get<MusicThemeItem>() : 0;
}

// Reports the direction of the last fade as 1.0 or 0.3, not the source's real volume;
// GetCurrentVolumeOfMainTheme gives that.
float SoundManager::MusicThemeLevel() const {
    return _musicThemeLevel == MusicThemeLevelEnum::HighVolume ? HIGH_VOLUME : LOW_VOLUME;
}

void SoundManager::LevelButtonThemeChange() {
    if (!_initialized || _soviThemeSource == nullptr) return;
    const GameMode mode = LevelInfo::GetGameMode();
    if (mode == GameMode::DailyMeta) return;
    if (mode == GameMode::Arena && _arenaService != nullptr && _arenaService->ArenaLevelNumber() == 1) return;
    const std::int32_t level = _playerInventory != nullptr ? _playerInventory->Get<LevelNumberItem>() : 0;
    // The first press on a set's opening level changes nothing and only notes the level. If level
    // 21 opens a set, its first press returns here; a second press at 21 finds the number noted
    // and goes on to the rule below.
    if (_gameState != nullptr && _gameState->IsFirstLevelOfSet() && level != _firstLevelThemeSkipLevel) {
        _firstLevelThemeSkipLevel = level;
        return;
    }
    const bool required =
        _mainThemeHelper != nullptr && _mainThemeHelper->DecideThemeChange() == MusicThemeChangeEnum::ChangeRequired;
    // Beyond the last listed level each press that gets this far changes the song; up to it, only
    // when the helper asks. -1 and true play the clip at _themeIndex and move the index on.
    if (level > MainThemeHelper::_themeChangeLevels.back() || required) PlayMainTheme(true, -1, true);
}

// ---- Ambience ----

void SoundManager::LoadSetTrack() {
    if (_gameState == nullptr) return;
    const std::string name = _gameState->CurrentAmbientTrack();
    // Keeps the loaded object if the name is unchanged, so layers already playing from it are not
    // swapped for a new copy.
    if (!_ambientTrack || _ambientTrack->name != name) _ambientTrack = CompoundTrack::Load(name);
}

void SoundManager::PlayAmbientTrack(bool overrideAmbientTrack) {
    // The start is deferred and a new request replaces a waiting one, so several requests in a row
    // start the layers once, with the last request's flag.
    pendingAmbientStart_.Kill();
    pendingAmbientStart_ = Platform::Tween::DelayedCall(0, [this, overrideAmbientTrack] {
        pendingAmbientStart_ = {};
        if (!overrideAmbientTrack && _gameState != nullptr) {
            // A fresh copy of the set's track, so that its layers start from their offsets again.
            _ambientTrack = CompoundTrack::Load(_gameState->CurrentAmbientTrack());
        }
        if (!_ambientTrack) return;
        // The layer list and the routines hold raw pointers into this track, so it must stay alive
        // while they play, even after _ambientTrack is replaced. For the same reason
        // compoundableSounds must not be resized meanwhile.
        playingTrack_ = _ambientTrack;
        for (CompoundableSound& layer : _ambientTrack->compoundableSounds) {
            ambientRoutines_.push_back(StartManagerRoutine(AmbientLayer(&layer, _ambientTrack)));
        }
    });
}

// Needs layer.source to be set. Draws a new clip, pitch, pan and pause for each play, so a
// repeating layer varies.
void SoundManager::DrawLayer(CompoundableSound& layer) {
    AudioSource* source = layer.source;
    const auto count = static_cast<std::int32_t>(layer.ClipCount());
    source->SetClip(count > 0 ? layer.Clip(static_cast<std::size_t>(PCGRandom::Default().NextInt(0, count))) : nullptr);
    // Linear interpolation: a range of 0.8 to 1.2 and a draw of 0.25 give a pitch of 0.9.
    source->SetPitch(layer.pitchRangeMin + (layer.pitchRangeMax - layer.pitchRangeMin) * Percentage());
    source->SetLoop(layer.isLooping);
    // Maps a draw of 0 to 1 onto -1 (left) to 1 (right): 0.25 becomes -0.5.
    source->SetPanStereo(layer.stereoPanRandomness ? PCGRandom::Default().NextPercentage() * 2.0f - 1.0f : 0.0f);
    layer.playFrequency = layer.frequencyRangeMin + (layer.frequencyRangeMax - layer.frequencyRangeMin) * Percentage();
}

// The track is taken by value so that the routine itself keeps the layer's owner alive across its
// waits.
Platform::Engine::Routine SoundManager::AmbientLayer(CompoundableSound* layer, std::shared_ptr<CompoundTrack> track) {
    AudioSource* source = GetAmbientAudioSource();
    if (source == nullptr) co_return;
    layer->source = source;
    DrawLayer(*layer);
    // Listed before the first wait, so DisposeCompoundTrack can release the source of a layer that
    // is still waiting to start.
    _ambientSounds.push_back(layer);
    source->SetOutputAudioMixerGroup(layer->Group());
    source->SetVolume(layer->volume * _ambientVolume);
    co_await Platform::Engine::WaitSeconds{layer->startTime};
    source->Play();
    // The source repeats a looping clip by itself. Other layers stay in the loop below until their
    // routine is stopped.
    if (layer->isLooping) co_return;
    while (true) {
        const float clipLength = source->Clip() ? source->Clip()->Length() : 0.0f;
        // The wait counts from the start of the play. With a 60 s track, a 12 s clip and a drawn
        // pause of 5 s the next play begins 53 s after this one.
        co_await Platform::Engine::WaitSeconds{track->trackLength - clipLength + layer->playFrequency};
        // Written into the track itself, so reusing the same object would start this layer without
        // its offset; PlayAmbientTrack(false) loads a new copy for that reason.
        layer->startTime = 0;
        DrawLayer(*layer);
        source->Play();
    }
}

void SoundManager::DisposeCompoundTrack() {
    // A start still waiting would otherwise bring the ambience back after the disposal.
    pendingAmbientStart_.Kill();
    pendingAmbientStart_ = {};
    for (auto& fade : _ambientFadeTweens) fade.Kill();
    _ambientFadeTweens.clear();
    // The layers first: a layer's routine may hold the last reference to the track that owns it (a
    // track replaced before its routines were stopped), and stopping it frees the layer.
    for (CompoundableSound* layer : _ambientSounds) {
        ReleaseAmbientAudioSource(layer->source);
        // The pool may give the source to another user, so the layer must not keep pointing to it.
        layer->source = nullptr;
    }
    _ambientSounds.clear();
    for (const auto& routine : ambientRoutines_) {
        if (object_) object_->StopRoutine(routine);
    }
    ambientRoutines_.clear();
    // _ambientTrack is kept: only the playing state ends here, and PlayAmbientTrack(true) can
    // start that track again.
    playingTrack_.reset();
}

void SoundManager::OverrideAmbientTrack(std::shared_ptr<CompoundTrack> track) {
    DisposeCompoundTrack();
    _ambientTrack = std::move(track);
    // Otherwise the next scene set-up would see the flag and replace the override with the set's
    // track.
    _isAmbientTrackDisposed = false;
    PlayAmbientTrack(true);
}

void SoundManager::OverrideAmbientTrack(const std::string& trackName) {
    ambientOverride = trackName;
    ++ambientOverrides;
    OverrideAmbientTrack(CompoundTrack::Load(trackName));
}

void SoundManager::RestoreAmbientTrack() {
    DisposeCompoundTrack();
    // The track starts again here, so no later scene set-up may start it over the running one.
    _isAmbientTrackDisposed = false;
    PlayAmbientTrack(false);
}

// Only the volume goes down. The routines and sources carry on silently, so FadeInAmbientSound can
// bring the layers back without restarting them.
void SoundManager::FadeOutAmbientSound() {
    for (auto& fade : _ambientFadeTweens) fade.Kill();
    _ambientFadeTweens.clear();
    for (CompoundableSound* layer : _ambientSounds) {
        Platform::Tween::Tweener fade;
        TweenVolume(layer->source, 0.0f, AMBIENT_FADE_DURATION, &fade);
        _ambientFadeTweens.push_back(fade);
    }
}

void SoundManager::FadeInAmbientSound() {
    for (auto& fade : _ambientFadeTweens) fade.Kill();
    _ambientFadeTweens.clear();
    for (CompoundableSound* layer : _ambientSounds) {
        Platform::Tween::Tweener fade;
        // The same product AmbientLayer starts with: a layer volume of 0.6 at an ambient volume of
        // 0.5 returns to 0.3.
        TweenVolume(layer->source, layer->volume * _ambientVolume, AMBIENT_FADE_DURATION, &fade);
        _ambientFadeTweens.push_back(fade);
    }
}

AudioSource* SoundManager::GetAmbientAudioSource() {
    if (_ambientAudioSourcePool == nullptr || !object_) return nullptr;
    AudioSource* source = _ambientAudioSourcePool->Spawn(&object_->GetGameObject());
    if (source == nullptr) return nullptr;
    // A provisional value: AmbientLayer sets the layer's own share, and DrawLayer sets loop, pitch
    // and pan.
    source->SetVolume(_ambientVolume);
    source->SetPriority(PriorityOf(SoundType::AmbientSound));
    source->SetPlayOnAwake(false);
    return source;
}

void SoundManager::ReleaseAmbientAudioSource(AudioSource* source) {
    if (source == nullptr) return;
    Platform::Tween::KillByTarget(source);
    source->Stop();
    if (_ambientAudioSourcePool != nullptr) _ambientAudioSourcePool->Despawn(source);
}

void SoundManager::ReturnToPool(AudioSource* source) {
    if (source == nullptr) return;
    source->Stop();
    if (_audioSourcePool != nullptr) _audioSourcePool->Despawn(source);
}

void SoundManager::PlayPopupTheme(AnalyticsPopupType popupType) {
    const std::string name = config_.popupSoundThemeConfig.GetPopupSoundName(PopupTypeName(popupType));
    // The name, the theme and its first clip are checked before anything changes, so a popup
    // without a usable theme leaves the ambience and an earlier popup theme as they are.
    if (name.empty()) return;
    std::optional<Sound> theme = Sound::Load(POPUP_THEME_FOLDER + name);
    if (!theme || !theme->Clip(0)) return;
    if (_popupTheme) {
        // Another popup's theme gives way at once.
        popupThemeFade_.Kill();
        ReturnToPool(_popupThemeSource);
        _popupThemeSource = nullptr;
    }
    _popupTheme = std::move(theme);
    FadeOutAmbientSound();
    _popupThemeSource = GetAvailableAudioSource(SoundType::AmbientSound, true);
    // Even without a source _popupTheme is set, and StopPopupTheme tests that, so the ambience
    // faded out above still comes back.
    if (_popupThemeSource == nullptr) return;
    _popupThemeSource->SetClip(_popupTheme->Clip(0));
    // The source arrives at the full ambient volume, so it is silenced before Play to avoid a loud
    // first moment. An ambient volume of 0.8 then makes the fade end at 0.4.
    _popupThemeSource->SetVolume(0);
    _popupThemeSource->SetOutputAudioMixerGroup(_popupTheme->Group());
    _popupThemeSource->Play();
    TweenVolume(_popupThemeSource, POPUP_THEME_LEVEL * _ambientVolume, POPUP_THEME_FADE_DURATION, &popupThemeFade_);
}

void SoundManager::StopPopupTheme() {
    // Without an open popup theme nothing happens; in particular the ambience is not faded.
    if (!_popupTheme) return;
    popupThemeFade_.Kill();
    ReturnToPool(_popupThemeSource);
    _popupThemeSource = nullptr;
    FadeInAmbientSound();
    // The theme is dropped first, so the manager no longer holds it when unused clips are
    // released.
    _popupTheme.reset();
    Platform::Engine::AudioClip::ReleaseUnused();
}

// ---- Volumes ----

void SoundManager::LoadSettings() {
    // Only stores the values. Sources keep their present volume until a setter or a fade applies
    // the new one.
    if (_settingsService == nullptr) return;
    _sfxVolume = _settingsService->GetSoundVolume();
    _musicVolume = _settingsService->GetMusicVolume();
    _ambientVolume = _settingsService->GetAmbientSoundVolume();
}

void SoundManager::SetSfxVolume(float volume) {
    _sfxVolume = volume;
    if (sfxAudioSource != nullptr) sfxAudioSource->SetVolume(volume);
}

void SoundManager::SetMusicVolume(float volume) {
    _musicVolume = volume;
    if (_soviThemeSource == nullptr) return;
    // A running fade would overwrite the volume set on the next line.
    themeFades_[_soviThemeSourceIndex].Kill();
    _soviThemeSource->SetVolume(volume);
    if (volume <= 0) {
        // Paused rather than stopped, so raising the volume resumes the song where it was. If
        // UnPause has nothing to resume, Play starts the clip.
        _soviThemeSource->Pause();
    } else if (!_soviThemeSource->IsPlaying()) {
        _soviThemeSource->UnPause();
        if (!_soviThemeSource->IsPlaying()) _soviThemeSource->Play();
    }
}

void SoundManager::SetAmbientVolume(float volume) {
    _ambientVolume = volume;
    SetAmbientMixerVolume(volume > 0);
    if (volume <= 0) {
        DisposeCompoundTrack();
    } else if (_ambientSounds.empty()) {
        PlayAmbientTrack(false);
    } else {
        for (CompoundableSound* layer : _ambientSounds) {
            if (layer->source != nullptr) layer->source->SetVolume(layer->volume * volume);
        }
    }
}

void SoundManager::SetAmbientMixerVolume(bool isOn) {
    if (config_.audioMixer.empty()) return;
    Platform::Engine::AudioMixer::Named(config_.audioMixer)
        .SetFloat(AMBIENT_VOLUME_PARAMETER, isOn ? 0.0f : Platform::Engine::AudioMixer::SilentDecibels);
}

// ---- Scene set-ups ----

void SoundManager::RestartDisposedTrack() {
    // The flag is used up here, so of several set-ups after a set change only the first starts the
    // track.
    if (!_isAmbientTrackDisposed) return;
    _isAmbientTrackDisposed = false;
    PlayAmbientTrack(false);
}

void SoundManager::OnGameSceneInitialized(const GameSceneInitializedEvent& /*event*/) {
    // The settings and the source come first: PlayMainTheme fades to _musicVolume and returns at
    // once without a source.
    LoadSettings();
    SetMainThemeSource();
    LoadSetTrack();
    const bool change = _mainThemeHelper != nullptr &&
                        _mainThemeHelper->DecideThemeChange() == MusicThemeChangeEnum::ChangeRequired &&
                        LevelInfo::GetGameMode() != GameMode::DailyMeta;
    PlayMainTheme(change, -1, true);
    RestartDisposedTrack();
    _letterSelectIndex = 0;
    _initialized = true;
}

void SoundManager::SetUpMenu(bool clipChanged) {
    LoadSettings();
    SetMainThemeSource();
    LoadSetTrack();
    PlayMainTheme(clipChanged, -1, true);
    if (_mainThemeHelper != nullptr) _mainThemeHelper->SaveThemeLevelAndStage();
    // On the first set-up the music normally starts on a silent source, which does not move
    // _themeIndex. Moving it here makes the next change play another clip: after clip 2 of 5, the
    // index becomes 3. _initialized also enables the theme change on the level start button.
    if (!_initialized) {
        const Sound* playlist = gameplayThemeSound();
        _themeIndex = Wrap(_themeIndex + 1, playlist != nullptr ? static_cast<int>(playlist->ClipCount()) : 0);
        _initialized = true;
    }
    RestartDisposedTrack();
    _letterSelectIndex = 0;
}

void SoundManager::OnMenuSceneInitialized(const MenuSceneInitializedEvent& /*event*/) { SetUpMenu(false); }
void SoundManager::OnReinitializeMenu(const ReinitializeMenuEvent& /*event*/) { SetUpMenu(true); }

void SoundManager::OnTutorialSceneInitialized(const TutorialSceneInitializedEvent& /*event*/) {
    LoadSettings();
    SetMainThemeSource();
    // Bypasses PlayMainTheme, so neither _themeIndex nor the saved index changes. _initialized is
    // not set either, which leaves the level start button's theme change off until a game or menu
    // set-up.
    if (const Sound* intro = Slot("introSoviTheme"); intro != nullptr && _soviThemeSource != nullptr) {
        _soviThemeSource->SetClip(intro->Clip(0));
        _soviThemeSource->SetOutputAudioMixerGroup(intro->Group());
        FadeInMainTheme();
        _soviThemeSource->Play();
    }
    PlayAmbientTrack(false);
    _letterSelectIndex = 0;
}

void SoundManager::OnSetChangeCompleted(const SetChangeCompletedEvent& /*event*/) {
    // Only stops the old set's layers. The flag makes the next game, menu or daily set-up start
    // the new set's track through RestartDisposedTrack.
    DisposeCompoundTrack();
    _isAmbientTrackDisposed = true;
}

}  // namespace Game
