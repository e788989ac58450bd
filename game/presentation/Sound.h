#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/core/json/JsonMarkers.h"

namespace Platform::Engine {
class AudioClip;
class AudioMixerGroup;
class AudioSource;
}  // namespace Platform::Engine

namespace Game {

// A configured sound: its clips (packaged resource paths, "Sounds/Sfx/ButtonPress"), the re-arm
// time of guarded effects (playFrequency, seconds), its pitch, and the mixer and mixer group its
// sources output to. Clips are loaded on first use and kept while the sound lives; a missing clip
// file counts as no clip.
struct Sound {
    std::vector<std::string> audioClips;
    float playFrequency = 0;
    float pitch = 1;
    std::string audioMixer;
    std::string audioMixerGroup;

    std::size_t ClipCount() const { return audioClips.size(); }
    // Clip `index`, nullptr outside the list or when its file is missing.
    std::shared_ptr<const Platform::Engine::AudioClip> Clip(std::size_t index) const;
    // The group named by audioMixer and audioMixerGroup (nullptr when either is empty).
    Platform::Engine::AudioMixerGroup* Group() const;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("audioClips", audioClips);
        v("playFrequency", playFrequency);
        v("pitch", pitch);
        v("audioMixer", audioMixer);
        v("audioMixerGroup", audioMixerGroup);
    }

    // A packaged Sound record ("PopupThemes/Calm"); none when missing or unreadable.
    static std::optional<Sound> Load(std::string_view resourcePath);

private:
    mutable std::vector<std::shared_ptr<const Platform::Engine::AudioClip>> clips_;
};

// One layer of an ambient track: a sound whose pitch is drawn in [pitchRangeMin, pitchRangeMax],
// played at `volume` times the ambient volume, panned at random in -1..1 when stereoPanRandomness
// (else centred), first after startTime seconds, then again after the track's length less the clip's
// plus a pause drawn in [frequencyRangeMin, frequencyRangeMax] (kept in playFrequency), unless it
// loops by itself (isLooping). `source` is the pooled source it plays on while the track runs.
struct CompoundableSound : Sound {
    float pitchRangeMin = 1;
    float pitchRangeMax = 1;
    float volume = 1;
    bool stereoPanRandomness = false;
    float frequencyRangeMin = 0;
    float frequencyRangeMax = 0;
    float startTime = 0;
    bool isLooping = false;
    Platform::Engine::AudioSource* source = nullptr;

    template <class V>
    void Describe(V& v) {
        Sound::Describe(v);
        v("pitchRangeMin", pitchRangeMin);
        v("pitchRangeMax", pitchRangeMax);
        v("volume", volume);
        v("stereoPanRandomness", stereoPanRandomness);
        v("frequencyRangeMin", frequencyRangeMin);
        v("frequencyRangeMax", frequencyRangeMax);
        v("startTime", startTime);
        v("isLooping", isLooping);
    }
};

// An ambient track: its layers and the period (seconds) on which non-looping layers repeat.
// Packaged as "Sounds/Tracks/<name>".
struct CompoundTrack {
    std::string name;
    std::vector<CompoundableSound> compoundableSounds;
    float trackLength = 0;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("compoundableSounds", compoundableSounds);
        v("trackLength", trackLength);
    }

    static constexpr std::string_view FOLDER = "Sounds/Tracks/";
    // The packaged track of that name; none for an empty name or a missing track.
    static std::shared_ptr<CompoundTrack> Load(std::string_view name);
};

// Which popups replace the ambience with a theme of their own: the popup kind's name (as the
// popup report names it, "Daily") to the theme's resource name below "PopupThemes/".
struct PopupSoundThemeConfig {
    std::map<std::string, std::string> popupSoundNames;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("popupSoundNames", popupSoundNames);
    }

    // The theme's name, or "" when the kind has none.
    std::string GetPopupSoundName(std::string_view popupType) const;
};

// The sound manager's template: its named sound slots ("buttonSounds", "holderHitSound",
// "gameplayThemes" ...), the popup themes and the mixer with its groups (each group's exposed volume
// parameter, "" for none). Packaged as "Sounds/SoundManager".
struct SoundManagerConfig {
    struct MixerGroup {
        std::string name;
        std::string volumeParameter;

        template <class V>
        void Describe(V& v) {
            v(Lanmere::Corvane::Tools::JsonSerializable());
            v("name", name);
            v("volumeParameter", volumeParameter);
        }
    };

    std::string audioMixer;
    std::vector<MixerGroup> mixerGroups;
    std::map<std::string, Sound> sounds;
    PopupSoundThemeConfig popupSoundThemeConfig;

    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("audioMixer", audioMixer);
        v("mixerGroups", mixerGroups);
        v("sounds", sounds);
        v("popupSoundThemeConfig", popupSoundThemeConfig);
    }

    static constexpr std::string_view PATH = "Sounds/SoundManager";
    // The packaged configuration (empty when missing or unreadable: no sound plays).
    static SoundManagerConfig Load();
};

}  // namespace Game
