/*
 * Turns named decibel parameters into the linear gains that sources multiply into their volume.
 * SetFloat stores a value in the mixer's map and asks the engine to refresh; the sources then call
 * Gain on their group, which looks the parameters up by name along the parent chain. No gain is
 * cached, so nothing else needs updating after a change.
 */
#include "platform/engine/AudioMixer.h"

#include <cmath>
#include <utility>

#include "platform/engine/AudioEngine.h"

namespace Platform::Engine {
namespace {

// The transparent std::less<> lets a string_view be looked up without building a string.
std::map<std::string, std::unique_ptr<AudioMixer>, std::less<>>& Mixers() {
    static std::map<std::string, std::unique_ptr<AudioMixer>, std::less<>> mixers;
    return mixers;
}

}  // namespace

float AudioMixerGroup::Gain() const {
    float gain = 1;
    // Walks from this group to the root, multiplying linear gains: a group at -20 dB below a
    // parent at -20 dB gives 0.1 x 0.1 = 0.01. A group without a parameter counts as 1.
    for (const AudioMixerGroup* group = this; group != nullptr; group = group->parent_) {
        float decibels = 0;
        if (!group->volumeParameter_.empty() && group->mixer_->GetFloat(group->volumeParameter_, decibels)) {
            gain *= AudioMixer::DecibelsToGain(decibels);
        }
    }
    return gain;
}

AudioMixer::AudioMixer(std::string name) : name_(std::move(name)) {
    // The master goes in first because Master() answers the front element.
    groups_.push_back(std::unique_ptr<AudioMixerGroup>(new AudioMixerGroup(*this, "Master", {}, nullptr)));
}

AudioMixer& AudioMixer::Named(std::string_view name) {
    auto& mixers = Mixers();
    auto found = mixers.find(name);
    if (found == mixers.end()) {
        found = mixers.emplace(std::string(name), std::unique_ptr<AudioMixer>(new AudioMixer(std::string(name)))).first;
    }
    return *found->second;
}

void AudioMixer::ResetForTests() { Mixers().clear(); }

AudioMixerGroup& AudioMixer::AddGroup(std::string name, std::string volumeParameter, const AudioMixerGroup* parent) {
    if (AudioMixerGroup* existing = FindGroup(name)) return *existing;
    // try_emplace keeps a value already set when a second group names the same parameter. It must
    // run before volumeParameter is moved from below.
    if (!volumeParameter.empty()) parameters_.try_emplace(volumeParameter, 0.0f);
    groups_.push_back(std::unique_ptr<AudioMixerGroup>(
        new AudioMixerGroup(*this, std::move(name), std::move(volumeParameter), parent != nullptr ? parent : &Master())));
    return *groups_.back();
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) {
    for (const auto& group : groups_) {
        if (group->Name() == name) return group.get();
    }
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    const auto found = parameters_.find(parameter);
    if (found == parameters_.end()) return false;
    found->second = decibels;
    AudioEngine::RefreshVolumes();
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) const {
    const auto found = parameters_.find(parameter);
    if (found == parameters_.end()) return false;
    decibels = found->second;
    return true;
}

float AudioMixer::DecibelsToGain(float decibels) {
    // -20 dB gives 0.1; at -80 dB the formula would still give 0.0001, so the cut makes it true
    // silence.
    return decibels <= SilentDecibels ? 0.0f : std::pow(10.0f, decibels / 20.0f);
}

}  // namespace Platform::Engine
