/*
 * Checks which voices the sound manager starts, stops and fades, using a backend that records
 * calls instead of making sound. A typical test notes the voice count, triggers sounds, moves time
 * on with Step or StepFrames, and compares the clip names recorded since. Cooldowns and fades are
 * measured in that stepped time, so the step lengths are part of what is tested. The music tests
 * also depend on the player's level, the game mode and a fake game state, which they change
 * between presses. The ambience tests build on the same fixture and look at the layers of a track
 * and the mixer's level.
 */
#include "game/shell/events/ArenaEntryOccuredEvent.h"
#include "game/shell/events/ArenaStateChangedEvent.h"
#include "game/presentation/SoundManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "framework/context/ContextRegistration.h"
#include "framework/pools/PoolRegistration.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/seasonal/arena/ArenaService.h"
#include "game/presentation/AudioSourcePool.h"
#include "game/presentation/ISoundGameState.h"
#include "game/presentation/MainThemeHelper.h"
#include "game/presentation/PersistentAmbientAudioSourcePool.h"
#include "game/shell/events/GameSceneInitializedEvent.h"
#include "game/shell/events/MenuSceneInitializedEvent.h"
#include "game/shell/events/ReinitializeMenuEvent.h"
#include "game/shell/events/SetChangeCompletedEvent.h"
#include "game/shell/events/TutorialSceneInitializedEvent.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/shell/settings/SettingsService.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/AudioClip.h"
#include "platform/engine/AudioEngine.h"
#include "platform/engine/AudioMixer.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/RecordingAudioBackend.h"
#include "platform/tests/support/RecordedCalls.h"

namespace Game {
namespace {

using Platform::Engine::AudioEngine;
using Platform::Engine::AudioSource;
using Platform::Engine::RecordingAudioBackend;

// The set and daily state the sound manager reads, set by the tests.
class FakeSoundGameState final : public ISoundGameState {
public:
    std::string CurrentAmbientTrack() override { return track; }
    bool IsFirstLevelOfSet() override { return firstLevelOfSet; }
    std::int32_t DailyStage() override { return stage; }

    // The getters read these fields at the moment of the call, so a test can change one midway and
    // the next query sees the new value.
    std::string track = "AmbientBay";
    bool firstLevelOfSet = false;
    std::int32_t stage = 1;
};

class SoundManagerTest : public Tests::GameFixture {
    Platform::Tests::RecordedCalls recordedCalls_;  // the ended voices are kept from here on

protected:
    void InstallProject(Context& context) override {
        context.RegisterEvent<GameSceneInitializedEvent>();
        context.RegisterEvent<MenuSceneInitializedEvent>();
        context.RegisterEvent<ReinitializeMenuEvent>();
        context.RegisterEvent<TutorialSceneInitializedEvent>();
        context.RegisterEvent<SetChangeCompletedEvent>();
        context.Register<SettingsService>().FromNew();
        context.Register<PlayerInventory>().FromNew().NonLazy();
        context.Register<ArenaService>().FromNew();
        context.RegisterEvent<ArenaStateChangedEvent>();   // what the arena follows and sends
        context.RegisterEvent<ArenaEntryOccuredEvent>();
        context.Register<MainThemeHelper>().FromNew();
        // The container gets the fixture's own instance, so the manager's queries through the
        // interface and the tests' writes to gameState reach the same object.
        context.Register<FakeSoundGameState>().FromInstance(gameState).To<ISoundGameState>();
        auto& prefab = Platform::Engine::GameObject::CreateTemplate("AudioSource").AddComponent<AudioSource>();
        // Both pools keep their sources under this one holder, which is marked to survive scene
        // loads so that a scene change does not take the pooled sources with it.
        auto& holder = Platform::Engine::GameObject::Create("AudioSourcePoolHolder");
        holder.SurviveSceneLoads();
        context.RegisterPool<AudioSource, AudioSourcePool>(&prefab).WithMinimumCount(5).WithParent(&holder).NonLazy();
        context.RegisterPool<AudioSource, PersistentAmbientAudioSourcePool>(&prefab)
            .WithMinimumCount(5)
            .WithParent(&holder)
            .NonLazy();
        context.Register<SoundManager>().FromNew().NonLazy();
    }

    SoundManager& Sound() { return Resolve<SoundManager>(); }
    // Dereferences the recording backend directly, so it must be the one in use when a test calls
    // this.
    RecordingAudioBackend& Backend() { return *AudioEngine::Recording(); }
    // The inventory is changed by adding, so the difference is added: going from 4 to 5 adds 1,
    // and going from 8 down to 1 adds -7.
    void SetLevel(int level) {
        auto& inventory = Resolve<PlayerInventory>();
        inventory.Add<LevelNumberItem>(level - inventory.Get<LevelNumberItem>(), "test");
    }
    // The clip names of the voices started since `from`.
    std::vector<std::string> StartedSince(std::size_t from) {
        std::vector<std::string> names;
        const auto& voices = Backend().Voices();
        for (std::size_t i = from; i < voices.size(); ++i) names.push_back(voices[i].Clip);
        return names;
    }
    std::size_t VoiceCount() { return Backend().Voices().size(); }
    // The voices of the playlist's songs sounding now.
    std::vector<RecordingAudioBackend::Voice> Music() {
        // A voice counts as music when it loops and its clip is in the current song list, which
        // leaves out one-shot effects and looping ambience. During a crossfade the result holds
        // both the old and the new song.
        std::vector<std::string> songs;
        for (const auto& clip : Sound().GetCurrentSongList()) songs.push_back(clip->Name());
        std::vector<RecordingAudioBackend::Voice> music;
        for (const auto& voice : Backend().Sounding()) {
            if (voice.Settings.Loop && std::find(songs.begin(), songs.end(), voice.Clip) != songs.end()) music.push_back(voice);
        }
        return music;
    }
    // The zero-length step runs a frame without letting any time pass, so work left for the next
    // frame is done while cooldowns and fades stay where they were.
    void Send(const auto& event) {
        Project().SendEvent(event, nullptr);
        Step(0);
    }

    std::shared_ptr<FakeSoundGameState> gameState = std::make_shared<FakeSoundGameState>();
};

TEST_F(SoundManagerTest, AnEffectPlaysOnceWithinTheCooldownAndDifferentEffectsBothPlay) {
    // The setting is loaded before the direct call sets the effect volume. The voice is later
    // expected at 0.5, not 0.25, so the two values must not be multiplied together.
    Resolve<SettingsService>().SetSound(0.5f);
    Sound().LoadSettings();
    Sound().SetSfxVolume(0.5f);
    const std::size_t before = VoiceCount();
    Sound().PlayWordCorrect();
    Step(0.02);
    Sound().PlayWordCorrect();        // within 0.05 s: dropped
    Sound().PlayExtraWord();          // another sound: plays
    Step(0.06);
    Sound().PlayWordCorrect();        // after the cooldown: plays
    Sound().PlayButtonPressed();
    Sound().PlayButtonReleased();     // the same sound (another clip) within the cooldown: dropped
    // Of six calls four start a voice: correct at 0 s, extra word at 0.02 s, correct again at 0.08
    // s, and the button press at 0.08 s. The calls dropped are the correct sound at 0.02 s and the
    // button release.
    const auto started = StartedSince(before);
    const std::string correct = Sound().Slot("wordCorrectSound")->audioClips[0];
    ASSERT_EQ(started.size(), 4u);
    // Slots store a path while voices carry the bare clip name, so the part after the last slash
    // is compared. Without a slash, rfind gives npos, and adding 1 wraps to 0, which keeps the
    // whole string.
    EXPECT_EQ(started[0], correct.substr(correct.rfind('/') + 1));
    EXPECT_EQ(started[2], started[0]);
    EXPECT_EQ(started[3], "ButtonPress");
    EXPECT_FLOAT_EQ(Backend().Voices()[before].Settings.Volume, 0.5f);
    // Overlapping one-shots mix on the one effect source.
    EXPECT_EQ(Sound().SfxAudioSource()->PlayingOneShots(), 4);
}

// With the volume at 0 no voice is created at all, rather than one playing silently. A held effect
// then gives its caller a null source, so StopLoopingSound has to accept null as well.
TEST_F(SoundManagerTest, MutedEffectsPlayNothingAndHeldEffectsReturnNoSource) {
    Sound().SetSfxVolume(0);
    const std::size_t before = VoiceCount();
    Sound().PlayWordCorrect();
    Sound().PlayKoiRipple();
    Sound().PlayLetterSelect();
    EXPECT_EQ(Sound().PlayKoiClaimHold(), nullptr);
    EXPECT_EQ(Sound().PlayBotanicWaterLoop(), nullptr);
    Sound().StopLoopingSound(nullptr, 0.5f);
    EXPECT_EQ(VoiceCount(), before);
}

TEST_F(SoundManagerTest, RandomClipsNeverRepeatAndASingleClipAlwaysPlays) {
    const std::size_t before = VoiceCount();
    for (int i = 0; i < 40; ++i) {
        Sound().PlayKoiRipple();
        // A step of 0.06 s is longer than the 0.05 s cooldown, so none of the 40 calls is dropped
        // and the exact count can be checked.
        Step(0.06);
    }
    const auto ripples = StartedSince(before);
    ASSERT_EQ(ripples.size(), 40u);
    for (std::size_t i = 1; i < ripples.size(); ++i) EXPECT_NE(ripples[i], ripples[i - 1]) << i;
    // More than two different clips rules out a picker that merely alternates between two, which
    // would also pass the check on neighbours.
    EXPECT_GT(std::set<std::string>(ripples.begin(), ripples.end()).size(), 2u);

    // The namespace is needed because the fixture's own Sound() method hides the type of that
    // name. With one clip the rule against repeats has nothing else to choose, so the clip must be
    // allowed to follow itself.
    Game::Sound single;
    single.audioClips = {"Sounds/Sfx/ButtonPress"};
    const std::size_t mark = VoiceCount();
    for (int i = 0; i < 5; ++i) {
        Sound().PlayRandomSfxClip(&single);
        Step(0.06);
    }
    EXPECT_EQ(StartedSince(mark), std::vector<std::string>(5, "ButtonPress"));
}

TEST_F(SoundManagerTest, LettersRiseByStepDeselectReplaysTheLastAndReleaseStartsOver) {
    const std::size_t before = VoiceCount();
    for (int i = 0; i < 3; ++i) {
        Sound().PlayLetterSelect();
        Step(0.06);
    }
    // Three selections have played Letter0 to Letter2. Deselecting takes off the last and sounds
    // the one before it, Letter1. The release then resets the count, so the next selection is
    // Letter0 again.
    Sound().PlayLetterDeselect();
    Step(0.06);
    Sound().LetterRelease();
    Sound().PlayLetterSelect();
    EXPECT_EQ(StartedSince(before), (std::vector<std::string>{"Letter0", "Letter1", "Letter2", "Letter1", "Letter0"}));
}

TEST_F(SoundManagerTest, HeldSourcesGoBackToThePoolAfterTheirLengthAndLoopsRiseAndFade) {
    AudioSource* hold = Sound().PlayKoiClaimHold();
    ASSERT_NE(hold, nullptr);
    const float length = hold->Clip()->Length();
    EXPECT_TRUE(hold->IsPlaying());
    // The source stays active for 1.05 times the clip's length. After this step the clip is over
    // but the source is still held; the next one passes the 5 % tail, and the source goes
    // inactive.
    Step(length + 0.01);
    EXPECT_FALSE(hold->IsPlaying());
    EXPECT_TRUE(hold->GetGameObject().ActiveSelf());   // the 5 % tail
    Step(0.05 * length + 0.02);
    EXPECT_FALSE(hold->GetGameObject().ActiveSelf());

    AudioSource* water = Sound().PlayBotanicWaterLoop();
    ASSERT_NE(water, nullptr);
    EXPECT_TRUE(water->Loop());
    EXPECT_FLOAT_EQ(water->Volume(), 0);
    // 45 frames are 0.75 s, partway through the fade-in, where the volume must lie strictly
    // between its ends. 60 more frames bring it to 1.75 s, when it must be full.
    StepFrames(45, 1.0 / 60);
    EXPECT_GT(water->Volume(), 0.2f);
    EXPECT_LT(water->Volume(), 1.0f);
    StepFrames(60, 1.0 / 60);
    EXPECT_FLOAT_EQ(water->Volume(), 1.0f);
    Sound().StopLoopingSound(water, 0.5f);
    // 40 frames are about 0.67 s, enough to pass the 0.5 s fade-out asked for. A loop has no end
    // of its own, so this stop is what sends the source back.
    StepFrames(40, 1.0 / 60);
    EXPECT_FALSE(water->IsPlaying());
    EXPECT_FALSE(water->GetGameObject().ActiveSelf());
}

// Each case sets the player's level and the level of the last theme change, then asks for a
// decision. Level 5 with 4 stored needs a change, and with 5 stored it does not, since that level
// has had its change. Levels 6 and 8 need none even with an older level stored.
TEST_F(SoundManagerTest, ThemeChangeLevelsOfTheHelper) {
    struct Case { int level; int storedLevel; MusicThemeChangeEnum expected; };
    const Case cases[] = {
        {5, 4, MusicThemeChangeEnum::ChangeRequired},    {5, 5, MusicThemeChangeEnum::ChangeNotRequired},
        {6, 5, MusicThemeChangeEnum::ChangeNotRequired}, {8, 7, MusicThemeChangeEnum::ChangeNotRequired},
        {1, 0, MusicThemeChangeEnum::ChangeRequired},    {18, 17, MusicThemeChangeEnum::ChangeRequired},
        {19, 18, MusicThemeChangeEnum::ChangeRequired},  {40, 39, MusicThemeChangeEnum::ChangeRequired},
    };
    auto& helper = Resolve<MainThemeHelper>();
    for (const Case& c : cases) {
        SetLevel(c.level);
        helper.SaveThemeChangedLevel(c.storedLevel);
        // The stored stage and arena are made equal to the current ones, so they cannot call for a
        // change and the level alone decides the result.
        helper.SaveThemeChangedStage(gameState->stage);
        helper.SaveThemeChangeArena(Resolve<ArenaService>().ArenaLevelNumber());
        EXPECT_EQ(helper.DecideThemeChange(), c.expected) << c.level;
    }
    helper.SaveThemeIndex(2);
    EXPECT_EQ(helper.GetThemeIndex(), 2);
    // These read what the last case saved: level 40 was reached with 39 stored, and the decision
    // itself has already replaced that with the new level.
    EXPECT_EQ(Platform::Engine::Prefs().GetInt("theme_changed_level_key"), 40);
    EXPECT_EQ(Platform::Engine::Prefs().GetInt("theme_changed_stage_key"), 1);
    EXPECT_EQ(Platform::Engine::Prefs().GetInt("theme_changed_arena_key"), 1);
}

TEST_F(SoundManagerTest, TheLevelStartButtonCrossfadesOnceOnAChangeLevel) {
    SetLevel(4);
    // Storing level 4 here matters: when the level becomes 5 below, the stored level differs and
    // the press asks for a change.
    Send(MenuSceneInitializedEvent{});   // stores level 4 and starts the playlist
    ASSERT_EQ(Music().size(), 1u);
    const std::string first = Music()[0].Clip;
    Send(GameSceneInitializedEvent{});
    SetLevel(5);
    Sound().PlayLevelStartButton();
    Step(1.5);
    auto music = Music();
    ASSERT_EQ(music.size(), 2u);   // the old clip fades out while the next fades in
    EXPECT_EQ(music[0].Clip, first);
    EXPECT_NE(music[1].Clip, first);
    EXPECT_GT(music[0].Settings.Volume, 0.0f);
    EXPECT_LT(music[0].Settings.Volume, 1.0f);
    // Brings the crossfade to 3.1 s, by which time it must be complete: the new song at full
    // volume and the old one at zero.
    Step(1.6);
    music = Music();
    EXPECT_FLOAT_EQ(music.back().Settings.Volume, 1.0f);
    EXPECT_FLOAT_EQ(music.front().Settings.Volume, 0.0f);
    const std::string next = music.back().Clip;

    const std::size_t before = VoiceCount();
    // Every press below follows a step of 0.1 s, beyond the cooldown, so each gives its click. Two
    // presses on level 5 and one each on 6, 7 and 8 make the five expected voices; a song started
    // in between would add a sixth name.
    Step(0.1);
    Sound().PlayLevelStartButton();      // again on level 5: nothing
    Send(MenuSceneInitializedEvent{});
    Step(0.1);
    Sound().PlayLevelStartButton();      // after a menu set-up: nothing
    for (int level : {6, 7, 8}) {
        SetLevel(level);
        Step(0.1);
        Sound().PlayLevelStartButton();
    }
    const std::string button = Sound().Slot("levelStartButtonSound")->Clip(0)->Name();
    EXPECT_EQ(StartedSince(before), std::vector<std::string>(5, button)) << "only the button's own clicks";
    EXPECT_EQ(Sound().SoviThemeSource()->Clip()->Name(), next);

    // The clip is read just before each press, because the second press on a level must change
    // from what the first one chose, not from an older song.
    for (int level : {19, 20}) {
        SetLevel(level);
        Step(0.1);
        const std::string playing = Sound().SoviThemeSource()->Clip()->Name();
        Sound().PlayLevelStartButton();
        EXPECT_NE(Sound().SoviThemeSource()->Clip()->Name(), playing) << level;
        Step(0.1);
        const std::string again = Sound().SoviThemeSource()->Clip()->Name();
        Sound().PlayLevelStartButton();   // above 18 every press changes
        EXPECT_NE(Sound().SoviThemeSource()->Clip()->Name(), again) << level;
    }
}

TEST_F(SoundManagerTest, NoThemeChangeOnAFirstPressOfASetsFirstLevelNorInTheDailyOrOnArenaLevelOne) {
    // Level 20 is one where every press would normally change the song, so an unchanged clip below
    // can be put down to the exception being tested.
    SetLevel(20);
    Send(MenuSceneInitializedEvent{});
    Send(GameSceneInitializedEvent{});
    const auto playing = [this] { return Sound().SoviThemeSource()->Clip()->Name(); };
    std::string clip = playing();
    // The flag stays set over both presses, so the second change shows that only the first press
    // on the set's first level is exempt.
    gameState->firstLevelOfSet = true;
    Sound().PlayLevelStartButton();
    EXPECT_EQ(playing(), clip);          // the first press on the set's first level
    Step(0.1);
    Sound().PlayLevelStartButton();
    EXPECT_NE(playing(), clip);          // the second applies the rule
    gameState->firstLevelOfSet = false;

    clip = playing();
    // The clip is taken again before the modes are changed, since the second press above replaced
    // it. Both Daily and Arena must then leave this newer clip alone.
    LevelInfo::SetGameMode(GameMode::DailyMeta);
    Step(0.1);
    Sound().PlayLevelStartButton();
    EXPECT_EQ(playing(), clip);
    LevelInfo::SetGameMode(GameMode::Arena);
    Step(0.1);
    Sound().PlayLevelStartButton();
    EXPECT_EQ(playing(), clip);
    // The mode is set through a static call and does not belong to this fixture, so it is put back
    // to Game at the end.
    LevelInfo::SetGameMode(GameMode::Game);
}

TEST_F(SoundManagerTest, SpecialThemesPlayUnlessTheMusicIsMuted) {
    Send(MenuSceneInitializedEvent{});
    const std::string clip = Sound().SoviThemeSource()->Clip()->Name();
    // At music volume 0 the request leaves the clip as it was. It is made again after the volume
    // is raised, and only then is the Explore clip expected.
    Sound().SetMusicVolume(0);
    Sound().SetExploreTheme();
    EXPECT_EQ(Sound().SoviThemeSource()->Clip()->Name(), clip);
    Sound().SetMusicVolume(1);
    Sound().SetExploreTheme();
    EXPECT_EQ(Sound().SoviThemeSource()->Clip()->Name(), "Explore");
}

class SoundAmbienceTest : public SoundManagerTest {
protected:
    // The project starts on level 0 (the tutorial), where no track starts by itself.
    void StartAmbience() {
        // The restore is followed by a zero-length step, so the layers exist afterwards while
        // their start times have not begun to run down.
        Sound().RestoreAmbientTrack();
        Step(0);
    }
    std::size_t Layers() { return Sound().AmbientSounds().size(); }
    // Counts layers whose source is playing. Each layer must already have a source, because the
    // pointer is followed without a check.
    std::size_t SoundingLayers() {
        std::size_t sounding = 0;
        for (const CompoundableSound* layer : Sound().AmbientSounds()) sounding += layer->source->IsPlaying() ? 1 : 0;
        return sounding;
    }
    float MixerDecibels() {
        // Starts at 1, which no test expects, so a lookup that writes nothing shows up as a
        // failure instead of passing for 0 dB.
        float decibels = 1;
        Platform::Engine::AudioMixer::Named("SoviMixer").GetFloat("AudioMixerAmbientVolume", decibels);
        return decibels;
    }
};

TEST_F(SoundAmbienceTest, EachLayerPlaysOnItsOwnSourceAfterItsStartTime) {
    StartAmbience();
    Step(1.0 / 60);   // a layer with start time 0 plays in the next frame
    // The track is loaded a second time as a reference for the number of layers. Layer 0 is the
    // looping bed that plays at once, and layer 1 is an accent with a later start, which the
    // checks by index depend on.
    const auto track = CompoundTrack::Load("AmbientBay");
    ASSERT_TRUE(track);
    ASSERT_EQ(Layers(), track->compoundableSounds.size());
    const CompoundableSound* bed = Sound().AmbientSounds()[0];
    EXPECT_TRUE(bed->isLooping);
    EXPECT_TRUE(bed->source->IsPlaying());
    EXPECT_FLOAT_EQ(bed->source->Volume(), bed->volume);
    const CompoundableSound* accent = Sound().AmbientSounds()[1];
    EXPECT_FALSE(accent->source->IsPlaying());
    EXPECT_GE(accent->source->PanStereo(), -1.0f);
    EXPECT_GE(accent->source->Pitch(), accent->pitchRangeMin);
    EXPECT_LE(accent->source->Pitch(), accent->pitchRangeMax);
    // Measured from a moment when one frame has already passed, so this reaches beyond the
    // accent's start time with a little to spare.
    Step(accent->startTime + 0.02);
    EXPECT_TRUE(accent->source->IsPlaying());
}

TEST_F(SoundAmbienceTest, AmbientVolumeZeroSilencesTheGroupAndStopsTheLayersRaisingItRestarts) {
    StartAmbience();
    ASSERT_GT(Layers(), 0u);
    EXPECT_FLOAT_EQ(MixerDecibels(), 0.0f);
    // Zero does two things: it takes the mixer group down to -80 dB and removes the layers. The
    // full second that follows makes sure no start left waiting brings one back.
    Sound().SetAmbientVolume(0);
    EXPECT_FLOAT_EQ(MixerDecibels(), -80.0f);
    EXPECT_EQ(Layers(), 0u);
    Step(1);
    EXPECT_EQ(Layers(), 0u);
    Sound().SetAmbientVolume(0.6f);
    // At 0.6 the group returns to 0 dB instead of a reduced level. The 0.6 is applied to each
    // source, so the bed plays at its own volume times 0.6 and the reduction is not counted twice.
    EXPECT_FLOAT_EQ(MixerDecibels(), 0.0f);
    Step(0);
    ASSERT_GT(Layers(), 1u);
    const CompoundableSound* accent = Sound().AmbientSounds()[1];
    EXPECT_GT(accent->startTime, 0.0f);   // from the first step: the start offsets again
    EXPECT_FALSE(accent->source->IsPlaying());
    EXPECT_FLOAT_EQ(Sound().AmbientSounds()[0]->source->Volume(), Sound().AmbientSounds()[0]->volume * 0.6f);
}

TEST_F(SoundAmbienceTest, APopupThemeTakesOverFromTheLayersAndGivesThemBack) {
    StartAmbience();
    // Five seconds let layers with a later start time come in before the popup takes over.
    Step(5);
    ASSERT_GT(Layers(), 0u);
    Sound().PlayPopupTheme(AnalyticsPopupType::Daily);
    ASSERT_NE(Sound().PopupThemeSource(), nullptr);
    // The 91st frame takes the time just past 1.5 s, so the layers' fade is over when exact zero
    // is checked. The popup theme is given until the 121st frame to reach its 0.5.
    StepFrames(91, 1.0 / 60);   // 1.5 s
    for (const CompoundableSound* layer : Sound().AmbientSounds()) EXPECT_FLOAT_EQ(layer->source->Volume(), 0.0f);
    StepFrames(30, 1.0 / 60);   // 2 s
    EXPECT_FLOAT_EQ(Sound().PopupThemeSource()->Volume(), 0.5f);
    EXPECT_TRUE(Sound().PopupThemeSource()->IsPlaying());
    // The manager lets go of the popup source at once, while the layers need another 1.5 s to
    // climb back to their own volumes.
    Sound().StopPopupTheme();
    EXPECT_EQ(Sound().PopupThemeSource(), nullptr);
    StepFrames(91, 1.0 / 60);
    for (const CompoundableSound* layer : Sound().AmbientSounds()) EXPECT_FLOAT_EQ(layer->source->Volume(), layer->volume);

    const std::size_t before = VoiceCount();
    Sound().PlayPopupTheme(AnalyticsPopupType::Claim);   // no theme for it
    EXPECT_EQ(Sound().PopupThemeSource(), nullptr);
    EXPECT_EQ(VoiceCount(), before);
}

TEST_F(SoundAmbienceTest, ARestoredTrackIsNotStartedAgainByTheNextSceneSetUp) {
    StartAmbience();
    const std::size_t layers = Layers();
    ASSERT_GT(layers, 0u);
    // The set change disposes of the track and its layers. The restore builds them again and
    // clears the disposed flag, so the scene event that follows must find the track running and
    // leave it alone.
    Send(SetChangeCompletedEvent{});
    EXPECT_EQ(Layers(), 0u);
    EXPECT_TRUE(Sound().IsAmbientTrackDisposed());
    Sound().RestoreAmbientTrack();
    Step(0);
    EXPECT_EQ(Layers(), layers);
    EXPECT_FALSE(Sound().IsAmbientTrackDisposed());
    Send(GameSceneInitializedEvent{});
    Step(0);
    EXPECT_EQ(Layers(), layers);   // not doubled
    std::size_t ambientVoices = 0;
    // Each looping voice with priority 0 adds one. Layers started twice could keep the layer list
    // at its right length yet leave extra voices sounding, which this count would show; the limit
    // allows one voice beyond the layers.
    for (const auto& voice : Backend().Sounding()) ambientVoices += voice.Settings.Priority == 0 && voice.Settings.Loop;
    EXPECT_LE(ambientVoices, layers + 1);
}

TEST_F(SoundAmbienceTest, EverySetsTrackAndEverySlotHasItsClips) {
    // Called for its effect alone: resolving the manager has to come first, or the Group() checks
    // below would find no mixer groups.
    Sound();   // its mixer groups
    const SoundManagerConfig config = SoundManagerConfig::Load();
    // An empty configuration would skip the loop and pass without checking anything.
    ASSERT_FALSE(config.sounds.empty());
    for (const auto& [slot, sound] : config.sounds) {
        ASSERT_GT(sound.ClipCount(), 0u) << slot;
        for (std::size_t i = 0; i < sound.ClipCount(); ++i) {
            const auto clip = sound.Clip(i);
            ASSERT_TRUE(clip) << slot << " " << sound.audioClips[i];
            EXPECT_GT(clip->Length(), 0.02f) << slot;
        }
        EXPECT_NE(sound.Group(), nullptr) << slot;
    }
    for (const char* name : {"AmbientBay", "AmbientArena", "AmbientDaily", "AmbientIntro", "AmbientSummit"}) {
        const auto track = CompoundTrack::Load(name);
        ASSERT_TRUE(track) << name;
        // Only the first clip of each layer is tried here, while the slots above have all their
        // clips loaded.
        for (const auto& layer : track->compoundableSounds) EXPECT_TRUE(layer.Clip(0)) << name;
    }
}

}  // namespace
}  // namespace Game
