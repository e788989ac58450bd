#pragma once

#include <memory>

#include "platform/engine/AudioBackend.h"

namespace Platform::Engine {

class AudioSource;
class RecordingAudioBackend;

// The engine's sound: the audio back end in use (a RecordingAudioBackend until the app puts in the
// SDL2_mixer one) and the voices of every audio source on it. StartVoice keeps at most the back
// end's MaxVoices voices: when they are all taken, the least important voice (the highest priority
// number, the oldest among equals) is stopped for a new one at least as important, else the new
// one is refused (0). RefreshVolumes applies mixer parameters and the listener's volume to every
// playing source. Process-wide; main thread only.
class AudioEngine {
public:
    AudioEngine() = delete;

    static AudioBackend& Backend();
    // The recording back end when it is the one in use, else nullptr.
    static RecordingAudioBackend* Recording();
    // Puts in a back end (nullptr: a fresh recording one); voices of the previous one end.
    static void Use(std::unique_ptr<AudioBackend> backend);

    static int StartVoice(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings);
    static void StopVoice(int voice);
    static int ActiveVoices();
    // The sample rate the back end in use plays at, in Hz.
    static int OutputSampleRate();

    static void Track(AudioSource* source);
    static void Untrack(AudioSource* source);
    static void RefreshVolumes();

    // A fresh recording back end, no voices, the listener unpaused at full volume.
    static void ResetForTests();
};

}  // namespace Platform::Engine
