#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform::Engine {

class AudioMixer;

// A group of an audio mixer that sources output to. Its gain is its own exposed volume parameter
// (in dB; none: 0 dB) times its parent's; a source's volume is multiplied by it.
class AudioMixerGroup {
public:
    const std::string& Name() const { return name_; }
    AudioMixer& Mixer() const { return *mixer_; }
    const std::string& VolumeParameter() const { return volumeParameter_; }
    // The linear gain of the group and its parents (10^(dB/20) each; -80 dB and below is silence).
    float Gain() const;

private:
    friend class AudioMixer;
    AudioMixerGroup(AudioMixer& mixer, std::string name, std::string volumeParameter, const AudioMixerGroup* parent)
        : mixer_(&mixer), name_(std::move(name)), volumeParameter_(std::move(volumeParameter)), parent_(parent) {}

    AudioMixer* mixer_;
    std::string name_;
    std::string volumeParameter_;
    const AudioMixerGroup* parent_;
};

// An audio mixer: named groups (the first one, "Master", the root of the others) and exposed float
// parameters in dB that the groups' volumes read. Setting an exposed parameter applies at once to
// every playing source (AudioEngine::RefreshVolumes). Mixers are made by name and live until
// ResetForTests; groups live as long as their mixer, so sources hold them by plain pointer. Main
// thread only.
class AudioMixer {
public:
    static constexpr float SilentDecibels = -80.0f;

    // The mixer of that name, made with its "Master" group on first ask.
    static AudioMixer& Named(std::string_view name);
    static void ResetForTests();

    const std::string& Name() const { return name_; }
    AudioMixerGroup& Master() { return *groups_.front(); }
    // Adds a group below `parent` (the master when null) whose volume is the exposed parameter
    // `volumeParameter` (0 dB until set; none when empty); an existing name answers that group.
    AudioMixerGroup& AddGroup(std::string name, std::string volumeParameter = {}, const AudioMixerGroup* parent = nullptr);
    AudioMixerGroup* FindGroup(std::string_view name);

    // False when no group exposes the parameter.
    bool SetFloat(std::string_view parameter, float decibels);
    bool GetFloat(std::string_view parameter, float& decibels) const;

    static float DecibelsToGain(float decibels);

private:
    explicit AudioMixer(std::string name);

    std::string name_;
    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
    std::map<std::string, float, std::less<>> parameters_;
};

}  // namespace Platform::Engine
