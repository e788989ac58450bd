#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/AudioBackend.h"

namespace Platform::Engine {

// The audio back end without a device, the default of tests and of runs without sound: voices run
// on the engine's unscaled clock (the manual clock in tests), advancing by their pitch while neither
// they nor the listener are paused, and end at the clip's length unless they loop. Nothing is heard;
// every voice is kept with its clip name and its settings as they are now, so tests read what plays:
// the ended voices too while CallRecording is on (in tests); else a voice known to have ended is
// forgotten when the next one starts, so that a long run keeps only what sounds. The output runs at
// OutputSampleRate (48 000 Hz unless a test sets another); a voice's samples are its clip's own
// (a 16-bit WAV's, each clip channel a channel of the output, mono on both), read at the voice's
// play position and taken at the output rate, so a test hears in its numbers what a clip holds.
class RecordingAudioBackend final : public AudioBackend {
public:
    struct Voice {
        int Id = 0;
        std::string Clip;
        std::shared_ptr<const AudioClip> ClipData;
        VoiceSettings Settings;
        bool Stopped = false;
        bool Paused = false;
        double Played = 0;      // seconds of clip time played (grows past the length when looping)
        double StartedAt = 0;   // the unscaled clock when started
        double LastClock = 0;
    };

    explicit RecordingAudioBackend(int maxVoices = 32) : maxVoices_(maxVoices) {}

    std::string_view Name() const override { return "recording"; }
    int MaxVoices() const override { return maxVoices_; }
    int Start(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) override;
    void Update(int voice, const VoiceSettings& settings) override;
    void Stop(int voice) override;
    void SetPaused(int voice, bool paused) override;
    bool IsActive(int voice) override;
    double Position(int voice) override;
    void SetAllPaused(bool paused) override;
    int OutputSampleRate() const override { return outputRate_; }
    bool VoiceSamples(int voice, int channel, std::span<float> out) override;

    void SetOutputSampleRate(int rate) { outputRate_ = rate > 0 ? rate : outputRate_; }

    // Every voice started so far (while CallRecording is on; else those not known to have ended), in
    // start order, brought up to the clock.
    const std::vector<Voice>& Voices();
    // The voices sounding now (active, not paused).
    std::vector<Voice> Sounding();

private:
    Voice* Find(int voice);
    void Advance(Voice& voice);

    int maxVoices_;
    int nextId_ = 1;
    bool allPaused_ = false;
    int outputRate_ = 48000;
    std::vector<Voice> voices_;
};

}  // namespace Platform::Engine
