/*
 * Plays clips through SDL2_mixer and keeps, for each voice id it hands out, the channel, chunk and
 * clock readings needed to answer for it later. Start decodes the clip or finds it decoded, takes
 * an idle channel, sets its mix and tap, and records the voice; the later calls look the id up and
 * check that the channel is still that voice's before they touch it. Two callbacks run on SDL's
 * audio thread and share only the block counter, which is atomic, and the channel taps, which are
 * locked. Everything else belongs to the main thread.
 */
#include "platform/engine/SdlMixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace Platform::Engine {
namespace {

using MixClock = std::chrono::steady_clock;

// A decoded clip in the device's format (16-bit stereo), at one pitch.
struct DecodedClip {
    // Holding the clip keeps its address from being reused by another clip while that address is
    // part of the key in the decoded map.
    std::shared_ptr<const AudioClip> clip;
    Mix_Chunk* chunk = nullptr;
    std::vector<Uint8> resampled;   // the samples of a pitched copy (the chunk points into it)
    double length = 0;              // seconds at this pitch
};

// What Start recorded of a voice. Play positions are worked out from these clock readings, so each
// pause and resume has to keep them up to date.
struct MixVoice {
    int channel = -1;
    Mix_Chunk* chunk = nullptr;
    double length = 0;       // seconds of output for one pass
    double clipLength = 0;   // seconds of the clip
    bool loop = false;
    bool paused = false;
    MixClock::time_point started;
    double heldSeconds = 0;  // output time spent paused so far
    MixClock::time_point pausedAt;
};

// Pitch in hundredths, the cache key of pitched copies: 1.004 gives 100 and shares the plain clip,
// 1.006 gives 101. Zero and negative pitches become step 1, so the rate is never 0.
int PitchStep(float pitch) { return static_cast<int>(std::lround(std::max(pitch, 0.01f) * 100.0f)); }

// Runs once per mixed block on the audio thread. Relaxed order is enough because the count guards
// no other data.
void CountBlock(void* counter, Uint8* /*stream*/, int /*length*/) {
    static_cast<std::atomic<std::uint64_t>*>(counter)->fetch_add(1, std::memory_order_relaxed);
}

// The samples a mixer channel played last, both output channels, as its effect chain sees them
// (after the pan, before the channel volume): written on SDL's audio thread, read on the main thread.
struct ChannelTap {
    static constexpr std::size_t Frames = 8192;
    std::mutex lock;
    std::vector<float> frames = std::vector<float>(Frames * 2, 0.0f);   // interleaved left, right
    std::size_t next = 0;       // where the next frame goes
    std::size_t written = 0;    // frames written since the voice started (capped at Frames)
};

// Runs on the audio thread for each block of the channel. A frame is two 16-bit samples, 4 bytes,
// so 2048 bytes are 512 frames; dividing by 32768 brings them into -1 to just under 1. The ring
// overwrites its oldest frames once it is full.
void TapChannel(int /*channel*/, void* stream, int length, void* tap) {
    auto& state = *static_cast<ChannelTap*>(tap);
    const auto* samples = static_cast<const Sint16*>(stream);
    const auto frames = static_cast<std::size_t>(length) / 4;
    const std::lock_guard guard(state.lock);
    for (std::size_t i = 0; i < frames; ++i) {
        state.frames[state.next * 2] = static_cast<float>(samples[i * 2]) / 32768.0f;
        state.frames[state.next * 2 + 1] = static_cast<float>(samples[i * 2 + 1]) / 32768.0f;
        state.next = (state.next + 1) % ChannelTap::Frames;
    }
    state.written = std::min(state.written + frames, ChannelTap::Frames);
}

}  // namespace

struct SdlMixerAudioBackend::Impl {
    // Sized once and never resized: the mixer holds pointers to the elements, and their mutexes
    // cannot be moved.
    std::vector<ChannelTap> taps = std::vector<ChannelTap>(Channels);
    int frequency = 0;
    std::atomic<std::uint64_t> blocks{0};
    // Keyed by clip address and pitch step. Entries stay until the back end is destroyed, and a
    // map does not move its elements, so the pointers from Decode and the chunks held by voices
    // stay valid.
    std::map<std::pair<const AudioClip*, int>, DecodedClip> decoded;
    std::map<int, MixVoice> voices;
    // The id of the voice last started on each channel. Ids count from 1, so 0 means no voice.
    std::vector<int> channelOwner = std::vector<int>(Channels, 0);
    int nextVoice = 1;
    bool allPaused = false;

    // Sound stops and the post-mix callback goes before the chunks are freed and the device
    // closed. The taps and the block counter are members, destroyed only after this body, when the
    // audio thread no longer calls into them.
    ~Impl() {
        Mix_HaltChannel(-1);
        Mix_SetPostMix(nullptr, nullptr);
        for (auto& [key, clip] : decoded) Mix_FreeChunk(clip.chunk);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // Answers from the cache where it can. A pitched copy is made from the plain decoding at step
    // 100, which is therefore decoded and cached first, even if the clip has never been played at
    // pitch 1. Gives nullptr when the bytes cannot be decoded.
    DecodedClip* Decode(const std::shared_ptr<const AudioClip>& clip, float pitch) {
        const int step = PitchStep(pitch);
        const auto key = std::make_pair(clip.get(), step);
        if (auto found = decoded.find(key); found != decoded.end()) return &found->second;
        const auto base = std::make_pair(clip.get(), 100);
        auto plain = decoded.find(base);
        if (plain == decoded.end()) {
            SDL_RWops* bytes = SDL_RWFromConstMem(clip->Bytes().data(), static_cast<int>(clip->Bytes().size()));
            Mix_Chunk* chunk = bytes != nullptr ? Mix_LoadWAV_RW(bytes, 1) : nullptr;
            if (chunk == nullptr) return nullptr;
            DecodedClip entry;
            entry.clip = clip;
            entry.chunk = chunk;
            // Four bytes per frame: 176400 bytes are 44100 frames, 1 second at 44100 Hz.
            entry.length = static_cast<double>(chunk->alen) / 4.0 / frequency;
            plain = decoded.emplace(base, std::move(entry)).first;
        }
        if (step == 100) return &plain->second;
        // Linear resampling of the stereo frames: a pitch p plays p source frames per output frame.
        const auto* source = reinterpret_cast<const Sint16*>(plain->second.chunk->abuf);
        const std::size_t frames = plain->second.chunk->alen / 4;
        const double rate = step / 100.0;
        // At pitch 2, 1000 source frames give 500, and output frame 3 reads source frame 6. At
        // pitch 0.5 they give 2000, and output frame 3 reads position 1.5, halfway between frames
        // 1 and 2. The last source frame is held where there is no next one.
        const auto outFrames = static_cast<std::size_t>(static_cast<double>(frames) / rate);
        DecodedClip entry;
        entry.clip = clip;
        entry.resampled.resize(outFrames * 4);
        auto* out = reinterpret_cast<Sint16*>(entry.resampled.data());
        for (std::size_t i = 0; i < outFrames; ++i) {
            const double at = static_cast<double>(i) * rate;
            const auto index = std::min(static_cast<std::size_t>(at), frames - 1);
            const std::size_t next = std::min(index + 1, frames - 1);
            const double t = at - static_cast<double>(index);
            for (int c = 0; c < 2; ++c) {
                out[i * 2 + c] = static_cast<Sint16>(source[index * 2 + c] * (1 - t) + source[next * 2 + c] * t);
            }
        }
        // The chunk borrows the vector's buffer instead of copying it. Moving the entry into the
        // map keeps that buffer at its address; resizing the vector later would leave the chunk
        // dangling.
        entry.chunk = Mix_QuickLoad_RAW(entry.resampled.data(), static_cast<Uint32>(entry.resampled.size()));
        if (entry.chunk == nullptr) return nullptr;
        entry.length = static_cast<double>(outFrames) / frequency;
        return &decoded.emplace(key, std::move(entry)).first->second;
    }

    // Channels are reused, so a voice's record can outlive its sound. If voice 5 ended on channel
    // 3 and voice 9 started there, the owner is 9 and voice 5 is refused. A paused channel still
    // counts as playing.
    bool Owns(int id, const MixVoice& voice) const {
        return voice.channel >= 0 && channelOwner[static_cast<std::size_t>(voice.channel)] == id &&
               Mix_Playing(voice.channel) != 0 && Mix_GetChunk(voice.channel) == voice.chunk;
    }

    // Volume 1 becomes 0.4 of the mixer's 128, which rounds to 51. Pan 0.5 leaves the right side
    // at 255 and lowers the left to 128.
    static void ApplyMix(int channel, const VoiceSettings& settings) {
        const float volume = std::clamp(settings.Volume, 0.0f, 1.0f) * SdlMixerAudioBackend::Headroom;
        Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
        const float pan = std::clamp(settings.Pan, -1.0f, 1.0f);
        const auto left = static_cast<Uint8>(std::lround(255 * (pan <= 0 ? 1.0f : 1.0f - pan)));
        const auto right = static_cast<Uint8>(std::lround(255 * (pan >= 0 ? 1.0f : 1.0f + pan)));
        Mix_SetPanning(channel, left, right);
    }

    // Output seconds since the start without the pauses. Started at 0, paused at 2 and resumed at
    // 5, a voice has held 3 seconds, so at 6 it has played 3; while paused the clock stands at
    // pausedAt.
    double Elapsed(const MixVoice& voice) const {
        const auto until = voice.paused || allPaused ? voice.pausedAt : MixClock::now();
        return std::chrono::duration<double>(until - voice.started).count() - voice.heldSeconds;
    }
};

SdlMixerAudioBackend::SdlMixerAudioBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
SdlMixerAudioBackend::~SdlMixerAudioBackend() = default;

std::unique_ptr<SdlMixerAudioBackend> SdlMixerAudioBackend::Open(int frequency, int blockFrames, std::string* failure) {
    const auto fail = [failure](const std::string& why) -> std::unique_ptr<SdlMixerAudioBackend> {
        if (failure != nullptr) *failure = why;
        return nullptr;
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail(std::string("SDL audio: ") + SDL_GetError());
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(frequency, AUDIO_S16SYS, 2, blockFrames) != 0) {
        // Copied before the subsystem is closed, since later SDL calls may replace the error text.
        std::string why = std::string("SDL2_mixer: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return fail(why);
    }
    auto impl = std::make_unique<Impl>();
    int channels = 0;
    Uint16 format = 0;
    // The device may settle on another rate than the one asked for, so clip lengths use the rate
    // it reports. Samples are handled as 16-bit stereo frames throughout, so another format or
    // channel count is refused.
    Mix_QuerySpec(&impl->frequency, &format, &channels);
    if (impl->frequency <= 0 || format != AUDIO_S16SYS || channels != 2) {
        impl.reset();   // closes the device again
        return fail("SDL2_mixer: the device took another format");
    }
    Mix_AllocateChannels(Channels);
    Mix_SetPostMix(&CountBlock, &impl->blocks);
    return std::unique_ptr<SdlMixerAudioBackend>(new SdlMixerAudioBackend(std::move(impl)));
}

// Returns the new voice's id, or 0 when there is no clip, it cannot be decoded, all channels are
// busy or the mixer refuses to play. An id is used up only by a play that started.
int SdlMixerAudioBackend::Start(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) {
    if (!clip) return 0;
    DecodedClip* decoded = impl_->Decode(clip, settings.Pitch);
    if (decoded == nullptr) return 0;
    int channel = -1;
    for (int c = 0; c < Channels; ++c) {
        if (Mix_Playing(c) == 0) {
            channel = c;
            break;
        }
    }
    if (channel < 0) return 0;
    Impl::ApplyMix(channel, settings);
    // The tap goes after the pan in the channel's effects, which the mixer clears when the channel ends.
    ChannelTap& tap = impl_->taps[static_cast<std::size_t>(channel)];
    {
        // The ring's old samples stay, but a written count of 0 keeps VoiceSamples from handing
        // them to the new voice.
        const std::lock_guard guard(tap.lock);
        tap.next = 0;
        tap.written = 0;
    }
    Mix_UnregisterEffect(channel, &TapChannel);   // left by a play that did not start (else none)
    Mix_RegisterEffect(channel, &TapChannel, nullptr, &tap);
    if (Mix_PlayChannelTimed(channel, decoded->chunk, settings.Loop ? -1 : 0, -1) < 0) return 0;
    const int id = impl_->nextVoice++;
    impl_->channelOwner[static_cast<std::size_t>(channel)] = id;
    MixVoice voice;
    voice.channel = channel;
    voice.chunk = decoded->chunk;
    voice.length = decoded->length;
    voice.clipLength = clip->Length();
    voice.loop = settings.Loop;
    voice.started = MixClock::now();
    // A voice started while everything is paused needs this: its clock stands at 0 until
    // SetAllPaused(false) counts the wait as held time.
    voice.pausedAt = voice.started;
    if (impl_->allPaused) Mix_Pause(channel);
    impl_->voices.emplace(id, voice);
    return id;
}

void SdlMixerAudioBackend::Update(int voice, const VoiceSettings& settings) {
    const auto found = impl_->voices.find(voice);
    if (found == impl_->voices.end() || !impl_->Owns(voice, found->second)) return;
    Impl::ApplyMix(found->second.channel, settings);
    // Loop and pitch of a playing channel hold until its next play.
    found->second.loop = settings.Loop;
}

void SdlMixerAudioBackend::Stop(int voice) {
    const auto found = impl_->voices.find(voice);
    if (found == impl_->voices.end()) return;
    if (impl_->Owns(voice, found->second)) Mix_HaltChannel(found->second.channel);
    impl_->channelOwner[static_cast<std::size_t>(found->second.channel)] = 0;
    impl_->voices.erase(found);
}

// While everything is paused, only the flag changes and the clock is left to the pause already
// running. Paused alone at 2, with all paused at 4, released at 5 and all resumed at 7, a voice is
// held for 5 seconds in one piece, from 2 to 7.
void SdlMixerAudioBackend::SetPaused(int voice, bool paused) {
    const auto found = impl_->voices.find(voice);
    if (found == impl_->voices.end() || found->second.paused == paused) return;
    MixVoice& state = found->second;
    if (paused) {
        if (!impl_->allPaused) state.pausedAt = MixClock::now();
        if (impl_->Owns(voice, state)) Mix_Pause(state.channel);
    } else {
        if (!impl_->allPaused) {
            state.heldSeconds += std::chrono::duration<double>(MixClock::now() - state.pausedAt).count();
            if (impl_->Owns(voice, state)) Mix_Resume(state.channel);
        }
    }
    state.paused = paused;
}

// Also cleans up: a voice found to have ended is forgotten here, after which Position answers 0
// for it.
bool SdlMixerAudioBackend::IsActive(int voice) {
    const auto found = impl_->voices.find(voice);
    if (found == impl_->voices.end()) return false;
    if (impl_->Owns(voice, found->second)) return true;
    impl_->voices.erase(found);
    return false;
}

// Turns output time into a place in the clip. A 4-second clip at pitch 2 lasts 2 seconds, so after
// 0.5 seconds it is a quarter through, at 1 second. After 5 seconds a looping voice is 2.5 passes
// in, at 2 seconds, and one that does not loop stays at 4.
double SdlMixerAudioBackend::Position(int voice) {
    const auto found = impl_->voices.find(voice);
    if (found == impl_->voices.end()) return 0;
    const MixVoice& state = found->second;
    const double pass = state.length > 0 ? impl_->Elapsed(state) : 0;
    double through = state.length > 0 ? pass / state.length : 0;
    if (state.loop) through -= std::floor(through);
    return std::min(through, 1.0) * state.clipLength;
}

void SdlMixerAudioBackend::SetAllPaused(bool paused) {
    if (impl_->allPaused == paused) return;
    const auto now = MixClock::now();
    for (auto& [id, voice] : impl_->voices) {
        // A voice paused on its own already has its pausedAt, which must stand until that voice is
        // released.
        if (voice.paused) continue;
        if (paused) {
            voice.pausedAt = now;
        } else {
            voice.heldSeconds += std::chrono::duration<double>(now - voice.pausedAt).count();
        }
    }
    impl_->allPaused = paused;
    if (paused) {
        Mix_Pause(-1);
    } else {
        Mix_Resume(-1);
        // Resuming all channels also woke the voices paused on their own, so these are paused
        // again.
        for (auto& [id, voice] : impl_->voices) {
            if (voice.paused && impl_->Owns(id, voice)) Mix_Pause(voice.channel);
        }
    }
}

// Fills the end of the buffer with the newest samples and leaves zeros in front when the voice has
// played fewer than asked for. Channel 0 is left and 1 is right. On false the buffer is all zeros.
bool SdlMixerAudioBackend::VoiceSamples(int voice, int channel, std::span<float> out) {
    std::fill(out.begin(), out.end(), 0.0f);
    const auto found = impl_->voices.find(voice);
    if (found == impl_->voices.end() || !impl_->Owns(voice, found->second) || channel < 0 || channel > 1) return false;
    if (found->second.paused || impl_->allPaused) return false;
    ChannelTap& tap = impl_->taps[static_cast<std::size_t>(found->second.channel)];
    const std::lock_guard guard(tap.lock);
    const std::size_t count = std::min({out.size(), tap.written, ChannelTap::Frames});
    for (std::size_t i = 0; i < count; ++i) {
        // Steps back from the write position; adding Frames first keeps the unsigned sum from
        // going below 0. With next at 100 and a count of 512 it reads frames 7780 to 8191, then 0
        // to 99.
        const std::size_t frame = (tap.next + ChannelTap::Frames - count + i) % ChannelTap::Frames;
        out[out.size() - count + i] = tap.frames[frame * 2 + static_cast<std::size_t>(channel)];
    }
    return true;
}

int SdlMixerAudioBackend::Frequency() const { return impl_->frequency; }
std::uint64_t SdlMixerAudioBackend::MixedBlocks() const { return impl_->blocks.load(std::memory_order_relaxed); }

}  // namespace Platform::Engine
