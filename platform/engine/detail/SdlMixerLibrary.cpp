#include <SDL.h>
#include <SDL_mixer.h>

#include <type_traits>

#include "platform/runtime/detail/LazyLibrary.h"

// The SDL2_mixer entry points the SDL audio back end calls, defined here under their own names so
// that the mixer and its codec libraries (Vorbis, FLAC, Opus, MP3) are opened by the first of them,
// as SDL itself is (SdlLibrary.cpp): a run that plays no sound through SDL loads none of them. A
// missing library answers the mixer's failure values (null, -1, 0), and SDL_GetError names it.
namespace {

using Platform::detail::CallEntry;
using Platform::detail::LazyLibrary;

LazyLibrary& MixerLibrary() {
    static LazyLibrary mixer("libSDL2_mixer-2.0.so.0");
    return mixer;
}

template <auto Function, class... Args>
auto CallMixer(const char* name, Args... args) {
    using Result = std::invoke_result_t<decltype(Function), Args...>;
    return CallEntry<Function>(MixerLibrary(), name, [] {
        if constexpr (std::is_void_v<Result>) {
            return;
        } else if constexpr (std::is_pointer_v<Result>) {
            return static_cast<Result>(nullptr);
        } else {
            return Result{-1};
        }
    }, args...);
}

}  // namespace

extern "C" {

int Mix_Init(int flags) { return CallMixer<&Mix_Init>("Mix_Init", flags); }
void Mix_Quit(void) { CallMixer<&Mix_Quit>("Mix_Quit"); }
int Mix_OpenAudio(int frequency, Uint16 format, int channels, int chunksize) {
    return CallMixer<&Mix_OpenAudio>("Mix_OpenAudio", frequency, format, channels, chunksize);
}
void Mix_CloseAudio(void) { CallMixer<&Mix_CloseAudio>("Mix_CloseAudio"); }
int Mix_QuerySpec(int* frequency, Uint16* format, int* channels) {
    return CallMixer<&Mix_QuerySpec>("Mix_QuerySpec", frequency, format, channels);
}
int Mix_AllocateChannels(int numchans) { return CallMixer<&Mix_AllocateChannels>("Mix_AllocateChannels", numchans); }
Mix_Chunk* Mix_LoadWAV_RW(SDL_RWops* src, int freesrc) { return CallMixer<&Mix_LoadWAV_RW>("Mix_LoadWAV_RW", src, freesrc); }
Mix_Chunk* Mix_QuickLoad_RAW(Uint8* mem, Uint32 len) { return CallMixer<&Mix_QuickLoad_RAW>("Mix_QuickLoad_RAW", mem, len); }
void Mix_FreeChunk(Mix_Chunk* chunk) { CallMixer<&Mix_FreeChunk>("Mix_FreeChunk", chunk); }
int Mix_PlayChannelTimed(int channel, Mix_Chunk* chunk, int loops, int ticks) {
    return CallMixer<&Mix_PlayChannelTimed>("Mix_PlayChannelTimed", channel, chunk, loops, ticks);
}
int Mix_HaltChannel(int channel) { return CallMixer<&Mix_HaltChannel>("Mix_HaltChannel", channel); }
int Mix_Volume(int channel, int volume) { return CallMixer<&Mix_Volume>("Mix_Volume", channel, volume); }
int Mix_SetPanning(int channel, Uint8 left, Uint8 right) {
    return CallMixer<&Mix_SetPanning>("Mix_SetPanning", channel, left, right);
}
void Mix_Pause(int channel) { CallMixer<&Mix_Pause>("Mix_Pause", channel); }
void Mix_Resume(int channel) { CallMixer<&Mix_Resume>("Mix_Resume", channel); }
int Mix_Playing(int channel) { return CallMixer<&Mix_Playing>("Mix_Playing", channel); }
Mix_Chunk* Mix_GetChunk(int channel) { return CallMixer<&Mix_GetChunk>("Mix_GetChunk", channel); }
void Mix_SetPostMix(void (*mix_func)(void* udata, Uint8* stream, int len), void* arg) {
    CallMixer<&Mix_SetPostMix>("Mix_SetPostMix", mix_func, arg);
}
int Mix_RegisterEffect(int chan, Mix_EffectFunc_t f, Mix_EffectDone_t d, void* arg) {
    return CallMixer<&Mix_RegisterEffect>("Mix_RegisterEffect", chan, f, d, arg);
}
int Mix_UnregisterEffect(int channel, Mix_EffectFunc_t f) {
    return CallMixer<&Mix_UnregisterEffect>("Mix_UnregisterEffect", channel, f);
}

}  // extern "C"
