/*
 * Defines SDL, SDL_ttf and SDL_image functions as thin forwarders into libraries opened on demand.
 * A forwarder names its module and entry and passes its arguments to Call, which works out a
 * failure value from the return type and leaves the lookup to CallEntry. Two functions,
 * SDL_GetError and TTF_WasInit, go to CallEntry directly because the general failure value would
 * mislead their callers. The library handles are shared by all forwarders through Library.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <string>
#include <type_traits>

#include "platform/runtime/detail/LazyLibrary.h"

// The SDL entry points the engine, the display and the window call, defined here under their own
// names so that SDL2 and its font and picture libraries are opened by the first of them rather than
// at start-up: the three bring some sixty libraries of their own (X11, Wayland, sound, picture
// formats), whose loading would otherwise take most of the game's start-up, and a headless run that
// draws nothing calls none of them. A missing library answers SDL's own failure values (a null
// pointer, -1, false), and SDL_GetError then names the library.
namespace {

using Platform::detail::CallEntry;
using Platform::detail::LazyLibrary;

// Tells which shared library holds an entry. The module given by a forwarder must be the library
// that exports the name, since the compiler cannot check the pairing.
enum class SdlModule { Core, Fonts, Images };

// The three handles are function-local statics, made together on the first call, so no constructor
// of theirs runs at program start and forwarders can be called from other static initialisers.
LazyLibrary& Library(SdlModule module) {
    static LazyLibrary core("libSDL2-2.0.so.0"), fonts("libSDL2_ttf-2.0.so.0"), images("libSDL2_image-2.0.so.0");
    switch (module) {
        case SdlModule::Core: return core;
        case SdlModule::Fonts: return fonts;
        case SdlModule::Images: break;
    }
    // Images is returned after the switch as well, so that the function has a result on every
    // path.
    return images;
}

// Function supplies the signature from which Result is worked out, and name is the text of the
// same entry. The two are written separately in each forwarder, so a new one must be checked for a
// mismatch by eye.
template <auto Function, class... Args>
auto Call(SdlModule module, const char* name, Args... args) {
    using Result = std::invoke_result_t<decltype(Function), Args...>;
    // The fallback captures nothing and so cannot write through the caller's pointers: when it
    // answers, output parameters keep what they held. The constexpr branches leave one return
    // statement per instantiation, which gives the lambda the entry's own return type.
    return CallEntry<Function>(Library(module), name, [] {
        if constexpr (std::is_void_v<Result>) {
            return;
        } else if constexpr (std::is_same_v<Result, SDL_bool>) {
            // SDL_bool is an enum and cannot be brace-initialised from -1, so it needs a branch of
            // its own.
            return SDL_FALSE;
        } else if constexpr (std::is_pointer_v<Result>) {
            return static_cast<Result>(nullptr);
        } else {
            // The braces refuse a narrowing conversion, so forwarding an entry with an unsigned
            // result fails to compile here instead of quietly answering a huge number.
            return Result{-1};
        }
    }, args...);
}

}  // namespace

extern "C" {

// Call would answer a null pointer here, which callers that print or concatenate the message could
// not use; this fallback gives text instead.
const char* SDL_GetError(void) {
    // A missing library cannot say why itself.
    return CallEntry<&SDL_GetError>(Library(SdlModule::Core), "SDL_GetError", [] {
        // The string outlives the call, so the returned pointer stays usable until the same thread
        // takes this path again. One per thread keeps threads from overwriting each other's text.
        thread_local std::string failure;
        failure = Library(SdlModule::Core).Failure();
        return failure.c_str();
    });
}

// With the core library missing this answers -1, SDL's usual error result, so a caller's ordinary
// check of the initialisation also detects the missing library.
int SDL_InitSubSystem(Uint32 flags) { return Call<&SDL_InitSubSystem>(SdlModule::Core, "SDL_InitSubSystem", flags); }
// A void entry has nothing to report: without the library the call simply does nothing, so
// clean-up code need not ask whether SDL was found.
void SDL_QuitSubSystem(Uint32 flags) { Call<&SDL_QuitSubSystem>(SdlModule::Core, "SDL_QuitSubSystem", flags); }

SDL_Surface* SDL_CreateRGBSurfaceWithFormat(Uint32 flags, int width, int height, int depth, Uint32 format) {
    return Call<&SDL_CreateRGBSurfaceWithFormat>(SdlModule::Core, "SDL_CreateRGBSurfaceWithFormat", flags, width,
                                                 height, depth, format);
}
// The converted picture is a new surface; the source still belongs to the caller and both need
// SDL_FreeSurface.
SDL_Surface* SDL_ConvertSurfaceFormat(SDL_Surface* src, Uint32 pixel_format, Uint32 flags) {
    return Call<&SDL_ConvertSurfaceFormat>(SdlModule::Core, "SDL_ConvertSurfaceFormat", src, pixel_format, flags);
}
void SDL_FreeSurface(SDL_Surface* surface) { Call<&SDL_FreeSurface>(SdlModule::Core, "SDL_FreeSurface", surface); }
int SDL_LockSurface(SDL_Surface* surface) { return Call<&SDL_LockSurface>(SdlModule::Core, "SDL_LockSurface", surface); }
void SDL_UnlockSurface(SDL_Surface* surface) { Call<&SDL_UnlockSurface>(SdlModule::Core, "SDL_UnlockSurface", surface); }
// Without the library the answer is SDL_FALSE, the same as for rectangles that do not overlap, and
// result is left unwritten.
SDL_bool SDL_IntersectRect(const SDL_Rect* A, const SDL_Rect* B, SDL_Rect* result) {
    return Call<&SDL_IntersectRect>(SdlModule::Core, "SDL_IntersectRect", A, B, result);
}
// The stream reads straight from mem without copying it, so the bytes must stay in place until the
// stream is closed.
SDL_RWops* SDL_RWFromConstMem(const void* mem, int size) {
    return Call<&SDL_RWFromConstMem>(SdlModule::Core, "SDL_RWFromConstMem", mem, size);
}
int SDL_RWclose(SDL_RWops* context) { return Call<&SDL_RWclose>(SdlModule::Core, "SDL_RWclose", context); }

SDL_Renderer* SDL_CreateRenderer(SDL_Window* window, int index, Uint32 flags) {
    return Call<&SDL_CreateRenderer>(SdlModule::Core, "SDL_CreateRenderer", window, index, flags);
}
// The renderer draws into the given surface, which therefore has to outlive it.
SDL_Renderer* SDL_CreateSoftwareRenderer(SDL_Surface* surface) {
    return Call<&SDL_CreateSoftwareRenderer>(SdlModule::Core, "SDL_CreateSoftwareRenderer", surface);
}
void SDL_DestroyRenderer(SDL_Renderer* renderer) {
    Call<&SDL_DestroyRenderer>(SdlModule::Core, "SDL_DestroyRenderer", renderer);
}
// On the -1 fallback w and h are not set, so the result must be checked before they are read.
int SDL_GetRendererOutputSize(SDL_Renderer* renderer, int* w, int* h) {
    return Call<&SDL_GetRendererOutputSize>(SdlModule::Core, "SDL_GetRendererOutputSize", renderer, w, h);
}
int SDL_SetRenderDrawBlendMode(SDL_Renderer* renderer, SDL_BlendMode blendMode) {
    return Call<&SDL_SetRenderDrawBlendMode>(SdlModule::Core, "SDL_SetRenderDrawBlendMode", renderer, blendMode);
}
int SDL_SetRenderDrawColor(SDL_Renderer* renderer, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
    return Call<&SDL_SetRenderDrawColor>(SdlModule::Core, "SDL_SetRenderDrawColor", renderer, r, g, b, a);
}
int SDL_RenderClear(SDL_Renderer* renderer) { return Call<&SDL_RenderClear>(SdlModule::Core, "SDL_RenderClear", renderer); }
int SDL_RenderFlush(SDL_Renderer* renderer) { return Call<&SDL_RenderFlush>(SdlModule::Core, "SDL_RenderFlush", renderer); }
void SDL_RenderPresent(SDL_Renderer* renderer) { Call<&SDL_RenderPresent>(SdlModule::Core, "SDL_RenderPresent", renderer); }
// A null rect is passed through unchanged and turns clipping off.
int SDL_RenderSetClipRect(SDL_Renderer* renderer, const SDL_Rect* rect) {
    return Call<&SDL_RenderSetClipRect>(SdlModule::Core, "SDL_RenderSetClipRect", renderer, rect);
}
// The pointers are forwarded as they are; num_vertices and num_indices are counts of elements, not
// bytes.
int SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices, int num_vertices,
                       const int* indices, int num_indices) {
    return Call<&SDL_RenderGeometry>(SdlModule::Core, "SDL_RenderGeometry", renderer, texture, vertices, num_vertices,
                                     indices, num_indices);
}
int SDL_RenderReadPixels(SDL_Renderer* renderer, const SDL_Rect* rect, Uint32 format, void* pixels, int pitch) {
    return Call<&SDL_RenderReadPixels>(SdlModule::Core, "SDL_RenderReadPixels", renderer, rect, format, pixels, pitch);
}

// A texture belongs to the renderer that made it and goes with that renderer, so textures are
// destroyed first.
SDL_Texture* SDL_CreateTexture(SDL_Renderer* renderer, Uint32 format, int access, int w, int h) {
    return Call<&SDL_CreateTexture>(SdlModule::Core, "SDL_CreateTexture", renderer, format, access, w, h);
}
void SDL_DestroyTexture(SDL_Texture* texture) { Call<&SDL_DestroyTexture>(SdlModule::Core, "SDL_DestroyTexture", texture); }
int SDL_SetTextureBlendMode(SDL_Texture* texture, SDL_BlendMode blendMode) {
    return Call<&SDL_SetTextureBlendMode>(SdlModule::Core, "SDL_SetTextureBlendMode", texture, blendMode);
}
int SDL_SetTextureScaleMode(SDL_Texture* texture, SDL_ScaleMode scaleMode) {
    return Call<&SDL_SetTextureScaleMode>(SdlModule::Core, "SDL_SetTextureScaleMode", texture, scaleMode);
}
// pitch is the length of a source row in bytes, not in pixels: a row of 100 four-byte pixels
// without padding has a pitch of 400.
int SDL_UpdateTexture(SDL_Texture* texture, const SDL_Rect* rect, const void* pixels, int pitch) {
    return Call<&SDL_UpdateTexture>(SdlModule::Core, "SDL_UpdateTexture", texture, rect, pixels, pitch);
}

SDL_Window* SDL_CreateWindow(const char* title, int x, int y, int w, int h, Uint32 flags) {
    return Call<&SDL_CreateWindow>(SdlModule::Core, "SDL_CreateWindow", title, x, y, w, h, flags);
}
void SDL_DestroyWindow(SDL_Window* window) { Call<&SDL_DestroyWindow>(SdlModule::Core, "SDL_DestroyWindow", window); }
// There is no result to check, so without the library w and h keep their earlier values; callers
// should set them beforehand.
void SDL_GetWindowSize(SDL_Window* window, int* w, int* h) {
    Call<&SDL_GetWindowSize>(SdlModule::Core, "SDL_GetWindowSize", window, w, h);
}
// Null is also SDL's own answer while no video driver is initialised, so callers need a single
// check for both cases.
const char* SDL_GetCurrentVideoDriver(void) {
    return Call<&SDL_GetCurrentVideoDriver>(SdlModule::Core, "SDL_GetCurrentVideoDriver");
}
int SDL_GetDisplayUsableBounds(int displayIndex, SDL_Rect* rect) {
    return Call<&SDL_GetDisplayUsableBounds>(SdlModule::Core, "SDL_GetDisplayUsableBounds", displayIndex, rect);
}
int SDL_PollEvent(SDL_Event* event) { return Call<&SDL_PollEvent>(SdlModule::Core, "SDL_PollEvent", event); }
int SDL_PushEvent(SDL_Event* event) { return Call<&SDL_PushEvent>(SdlModule::Core, "SDL_PushEvent", event); }
void SDL_StartTextInput(void) { Call<&SDL_StartTextInput>(SdlModule::Core, "SDL_StartTextInput"); }

// The font library is opened apart from the core one: this can fail with -1 although SDL itself is
// working.
int TTF_Init(void) { return Call<&TTF_Init>(SdlModule::Fonts, "TTF_Init"); }
// Call's -1 would count as initialised for a caller that tests for non-zero, hence the separate
// fallback.
int TTF_WasInit(void) {
    // Not initialised when the library is missing.
    return CallEntry<&TTF_WasInit>(Library(SdlModule::Fonts), "TTF_WasInit", [] { return 0; });
}
TTF_Font* TTF_OpenFont(const char* file, int ptsize) { return Call<&TTF_OpenFont>(SdlModule::Fonts, "TTF_OpenFont", file, ptsize); }
void TTF_CloseFont(TTF_Font* font) { Call<&TTF_CloseFont>(SdlModule::Fonts, "TTF_CloseFont", font); }
int TTF_FontAscent(const TTF_Font* font) { return Call<&TTF_FontAscent>(SdlModule::Fonts, "TTF_FontAscent", font); }
int TTF_FontDescent(const TTF_Font* font) { return Call<&TTF_FontDescent>(SdlModule::Fonts, "TTF_FontDescent", font); }
int TTF_FontLineSkip(const TTF_Font* font) { return Call<&TTF_FontLineSkip>(SdlModule::Fonts, "TTF_FontLineSkip", font); }
int TTF_GlyphIsProvided32(TTF_Font* font, Uint32 ch) {
    return Call<&TTF_GlyphIsProvided32>(SdlModule::Fonts, "TTF_GlyphIsProvided32", font, ch);
}
// The five output pointers stay unwritten when the fallback answers -1.
int TTF_GlyphMetrics32(TTF_Font* font, Uint32 ch, int* minx, int* maxx, int* miny, int* maxy, int* advance) {
    return Call<&TTF_GlyphMetrics32>(SdlModule::Fonts, "TTF_GlyphMetrics32", font, ch, minx, maxx, miny, maxy, advance);
}
// The caller owns the returned surface and frees it through the core library's SDL_FreeSurface.
SDL_Surface* TTF_RenderGlyph32_Blended(TTF_Font* font, Uint32 ch, SDL_Color fg) {
    return Call<&TTF_RenderGlyph32_Blended>(SdlModule::Fonts, "TTF_RenderGlyph32_Blended", font, ch, fg);
}
void TTF_SetFontHinting(TTF_Font* font, int hinting) {
    Call<&TTF_SetFontHinting>(SdlModule::Fonts, "TTF_SetFontHinting", font, hinting);
}
void TTF_SetFontStyle(TTF_Font* font, int style) { Call<&TTF_SetFontStyle>(SdlModule::Fonts, "TTF_SetFontStyle", font, style); }

SDL_Surface* IMG_Load(const char* file) { return Call<&IMG_Load>(SdlModule::Images, "IMG_Load", file); }
// The stream is not closed by the load, so the caller still has to pass src to SDL_RWclose.
SDL_Surface* IMG_LoadPNG_RW(SDL_RWops* src) { return Call<&IMG_LoadPNG_RW>(SdlModule::Images, "IMG_LoadPNG_RW", src); }

}  // extern "C"
