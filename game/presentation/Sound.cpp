/*
 * Reads the packaged sound records through one shared loader, which turns a missing application,
 * missing text or unreadable JSON into "none". Callers then choose what none means: an empty
 * optional, a null track or a default configuration. Clips are not loaded with the record but when
 * Sound::Clip first asks for them.
 */
#include "game/presentation/Sound.h"

#include <exception>

#include "platform/engine/Application.h"
#include "platform/engine/AudioClip.h"
#include "platform/engine/AudioMixer.h"
#include "platform/engine/LogConsole.h"
#include "platform/engine/Resources.h"
#include "sdk/core/json/CorvaneJson.h"

namespace Game {
namespace {

template <class T>
std::optional<T> LoadSoundRecord(std::string_view resourcePath) {
    Platform::Engine::Application* app = Platform::Engine::Application::TryCurrent();
    if (app == nullptr) return std::nullopt;
    const std::optional<std::string> text = app->Content().LoadText(resourcePath);
    if (!text) return std::nullopt;
    try {
        return Lanmere::Corvane::Tools::CorvaneJson::Deserialize<T>(*text);
    } catch (const std::exception& error) {
        Platform::Engine::LogConsole::Error("Cannot read " + std::string(resourcePath) + ": " + error.what());
        return std::nullopt;
    }
}

}  // namespace

std::shared_ptr<const Platform::Engine::AudioClip> Sound::Clip(std::size_t index) const {
    if (index >= audioClips.size()) return nullptr;
    // The cache takes its size on first use. Only a change in the number of paths resets it, so a
    // path must not be swapped for another once its clip has loaded.
    if (clips_.size() != audioClips.size()) clips_.assign(audioClips.size(), nullptr);
    // A clip that failed to load leaves its entry null, so the load is tried again on the next
    // call.
    if (!clips_[index]) clips_[index] = Platform::Engine::AudioClip::Load(audioClips[index]);
    return clips_[index];
}

Platform::Engine::AudioMixerGroup* Sound::Group() const {
    if (audioMixer.empty() || audioMixerGroup.empty()) return nullptr;
    return Platform::Engine::AudioMixer::Named(audioMixer).FindGroup(audioMixerGroup);
}

std::optional<Sound> Sound::Load(std::string_view resourcePath) { return LoadSoundRecord<Sound>(resourcePath); }

std::shared_ptr<CompoundTrack> CompoundTrack::Load(std::string_view name) {
    if (name.empty()) return nullptr;
    std::optional<CompoundTrack> track = LoadSoundRecord<CompoundTrack>(std::string(FOLDER) + std::string(name));
    if (!track) return nullptr;
    // The record's Describe does not cover the name, so it is set here from the one asked for.
    track->name = std::string(name);
    return std::make_shared<CompoundTrack>(std::move(*track));
}

std::string PopupSoundThemeConfig::GetPopupSoundName(std::string_view popupType) const {
    const auto found = popupSoundNames.find(std::string(popupType));
    return found != popupSoundNames.end() ? found->second : std::string();
}

SoundManagerConfig SoundManagerConfig::Load() {
    return LoadSoundRecord<SoundManagerConfig>(PATH).value_or(SoundManagerConfig{});
}

}  // namespace Game
