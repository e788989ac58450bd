/*
 * Simulates playback by bookkeeping: no timer runs, and a voice's position moves only when a call
 * touches it. Nearly every public method finds its voice by id and first runs Advance, which adds
 * the clock time since the last visit and ends a voice that has run out. Changes to pitch or pause
 * state come after that step, so past time is counted under the old state. Queries then read the
 * updated voice.
 */
#include "platform/engine/RecordingAudioBackend.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Application.h"
#include "platform/runtime/CallRecording.h"

namespace Platform::Engine {
namespace {

// Without a running application the clock reads 0, so voices started then make no progress.
double RecordingClock() {
    const Application* app = Application::TryCurrent();
    return app != nullptr ? app->UnscaledTime() : 0.0;
}

}  // namespace

RecordingAudioBackend::Voice* RecordingAudioBackend::Find(int voice) {
    // Ids start at 1 and are never reused, so 0, which Start returns for a null clip, matches no
    // voice. The returned pointer lasts only until Start next changes the vector.
    if (voice <= 0 || voice >= nextId_) return nullptr;
    // The voices are in id order; ended ones may have been forgotten.
    const auto found = std::lower_bound(voices_.begin(), voices_.end(), voice,
                                        [](const Voice& kept, int id) { return kept.Id < id; });
    return found != voices_.end() && found->Id == voice ? &*found : nullptr;
}

void RecordingAudioBackend::Advance(Voice& voice) {
    const double now = RecordingClock();
    if (!voice.Stopped && !voice.Paused && !allPaused_) {
        // Two clock seconds at pitch 1.5 add three seconds of clip time.
        voice.Played += (now - voice.LastClock) * voice.Settings.Pitch;
        const double length = voice.ClipData ? voice.ClipData->Length() : 0.0;
        if (!voice.Settings.Loop && voice.Played >= length) {
            voice.Played = length;
            voice.Stopped = true;
        }
    }
    // This moves on even while paused; otherwise the whole pause would count as played time on
    // resuming.
    voice.LastClock = now;
}

int RecordingAudioBackend::Start(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) {
    if (!clip) return 0;
    // Unless a test records, a voice known to have ended is forgotten: it is never heard again.
    if (!CallRecording::IsOn()) std::erase_if(voices_, [](const Voice& kept) { return kept.Stopped; });
    Voice voice;
    voice.Id = nextId_++;
    voice.Clip = clip->Name();
    voice.ClipData = clip;
    voice.Settings = settings;
    voice.StartedAt = voice.LastClock = RecordingClock();
    voices_.push_back(std::move(voice));
    return voices_.back().Id;
}

void RecordingAudioBackend::Update(int voice, const VoiceSettings& settings) {
    if (Voice* found = Find(voice)) {
        // Time up to now is counted at the old pitch before the new settings replace it.
        Advance(*found);
        found->Settings = settings;
    }
}

void RecordingAudioBackend::Stop(int voice) {
    if (Voice* found = Find(voice)) {
        Advance(*found);
        found->Stopped = true;
    }
}

void RecordingAudioBackend::SetPaused(int voice, bool paused) {
    if (Voice* found = Find(voice)) {
        Advance(*found);
        found->Paused = paused;
    }
}

bool RecordingAudioBackend::IsActive(int voice) {
    Voice* found = Find(voice);
    if (found == nullptr) return false;
    Advance(*found);
    return !found->Stopped;
}

double RecordingAudioBackend::Position(int voice) {
    Voice* found = Find(voice);
    if (found == nullptr) return 0;
    Advance(*found);
    const double length = found->ClipData ? found->ClipData->Length() : 0.0;
    // Played keeps growing in a loop: 2.5 seconds into a one-second clip gives position 0.5.
    if (found->Settings.Loop && length > 0) return std::fmod(found->Played, length);
    return found->Played;
}

void RecordingAudioBackend::SetAllPaused(bool paused) {
    // Every voice is brought up to date before the flag flips, since Advance applies the current
    // flag to the whole elapsed span. A voice's own pause is separate and outlasts this one.
    for (Voice& voice : voices_) Advance(voice);
    allPaused_ = paused;
}

bool RecordingAudioBackend::VoiceSamples(int voice, int channel, std::span<float> out) {
    // Clearing first means a false result, or any sample skipped below, leaves silence.
    std::fill(out.begin(), out.end(), 0.0f);
    Voice* found = Find(voice);
    if (found == nullptr) return false;
    Advance(*found);
    if (found->Stopped || found->Paused || allPaused_ || channel < 0 || channel > 1 || !found->ClipData) return false;
    const AudioClip& clip = *found->ClipData;
    const int clipChannel = clip.Channels() > 1 ? channel : 0;
    const auto frames = static_cast<long long>(clip.PcmFrames());
    // An empty clip counts as success with silence, and the return keeps the modulo below from
    // dividing by zero.
    if (frames == 0) return true;
    // Clip frames per output sample; counted back from the newest frame played, so that at equal
    // rates the block is exactly the clip's consecutive frames.
    const double ratio = clip.Frequency() * static_cast<double>(found->Settings.Pitch) / static_cast<double>(outputRate_);
    const auto newest = static_cast<long long>(std::floor(found->Played * clip.Frequency()));
    const auto count = static_cast<long long>(out.size());
    for (long long i = 0; i < count; ++i) {
        // With a 24000 Hz clip at pitch 1 and 48000 Hz output, the ratio is 0.5; four samples
        // ending at frame 100 read frames 98, 99, 99 and 100.
        long long frame = newest - std::llround(static_cast<double>(count - 1 - i) * ratio);
        if (frame < 0) continue;   // before the start: nothing was played yet
        if (found->Settings.Loop) frame %= frames;
        out[static_cast<std::size_t>(i)] = clip.PcmSample(static_cast<std::size_t>(frame), clipChannel);
    }
    return true;
}

// The reference is to the live list, so a later Start or other call changes what the caller sees.
const std::vector<RecordingAudioBackend::Voice>& RecordingAudioBackend::Voices() {
    for (Voice& voice : voices_) Advance(voice);
    return voices_;
}

std::vector<RecordingAudioBackend::Voice> RecordingAudioBackend::Sounding() {
    std::vector<Voice> sounding;
    for (Voice& voice : voices_) {
        Advance(voice);
        if (!voice.Stopped && !voice.Paused && !allPaused_) sounding.push_back(voice);
    }
    return sounding;
}

}  // namespace Platform::Engine
