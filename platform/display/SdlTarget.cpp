/*
 * Draws batches of triangles through an SDL renderer, keeping an SDL copy of each engine texture
 * between frames. A textured batch passes through Upload, which finds or creates the copy and
 * refreshes its texels when the version or filter has changed. The batch's vertices are then
 * converted into a reused buffer and handed to SDL. Clip is renderer state set at once, while the
 * blend choice is held in a flag until the next batch. EndFrame has to run regularly, as it drops
 * the copies of textures that have died.
 */
#include "platform/display/SdlTarget.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

namespace Platform::Display {
namespace {

using Engine::BlendMode;
using Engine::Color32;
using Engine::FilterMode;
using Engine::Texture2D;

// A texture as uploaded to the SDL renderer, with what it was made from.
struct CachedTexture {
    // Weak, so the cache never keeps a picture alive; its expiry is what tells EndFrame to free
    // the copy.
    std::weak_ptr<Texture2D> owner;
    // Owned by the cache entry but freed by hand: in Upload, EndFrame or the target's destructor.
    SDL_Texture* texture = nullptr;
    std::uint64_t version = 0;
    int width = 0;
    int height = 0;
    FilterMode filter = FilterMode::Point;
};

// The texels to upload for bilinear filtering of straight alpha: each fully transparent texel next
// to a visible one takes its visible neighbours' average colour (still transparent), so that the
// filtered edge fades the picture's own colour instead of the transparent texels' (often black).
std::vector<Color32> BledForFiltering(const Texture2D& texture) {
    const std::vector<Color32>& pixels = texture.Pixels();
    // With no transparent texel there is nothing to bleed into, so the pixels go up unchanged.
    if (std::none_of(pixels.begin(), pixels.end(), [](Color32 c) { return c.a == 0; })) return pixels;
    std::vector<Color32> bled = pixels;
    const int width = texture.Width(), height = texture.Height();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Neighbours are read from the source picture, and filled texels stay transparent, so
            // colour spreads by one texel only.
            if (texture.GetPixel(x, y).a != 0) continue;
            int r = 0, g = 0, b = 0, count = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const Color32 neighbour = texture.GetPixel(x + dx, y + dy);  // outside reads transparent
                    if (neighbour.a == 0) continue;
                    r += neighbour.r;
                    g += neighbour.g;
                    b += neighbour.b;
                    ++count;
                }
            }
            if (count == 0) continue;
            // The average rounds down: two visible neighbours with red 200 and 101 give 301 / 2 =
            // 150. Alpha 0 keeps the picture's shape.
            bled[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] =
                Color32{static_cast<std::uint8_t>(r / count), static_cast<std::uint8_t>(g / count),
                        static_cast<std::uint8_t>(b / count), 0};
        }
    }
    return bled;
}

// The window's back end: SDL's 2D renderer, with the textures uploaded once per version.
class SdlTarget final : public DrawTarget {
public:
    explicit SdlTarget(SDL_Renderer* renderer) : renderer_(renderer) {}
    // Destroying an SDL renderer also frees its textures, so this has to run while the renderer
    // still exists.
    ~SdlTarget() override {
        for (auto& [key, cached] : textures_) SDL_DestroyTexture(cached.texture);
    }
    // A copy would hold the same SDL textures and destroy them a second time.
    SdlTarget(const SdlTarget&) = delete;
    SdlTarget& operator=(const SdlTarget&) = delete;

    void Clear(Color32 colour) override {
        // Lifts the last clip, so drawing after a clear covers the whole target until SetClip is
        // called again.
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderClear(renderer_);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }

    void SetClip(const ClipRect& clip) override {
        if (clip.whole) {
            SDL_RenderSetClipRect(renderer_, nullptr);
        } else {
            const SDL_Rect rect{clip.x, clip.y, clip.width, clip.height};
            SDL_RenderSetClipRect(renderer_, &rect);
        }
    }

    void Triangles(const std::shared_ptr<Texture2D>& texture, std::span<const Vertex> vertices,
                   std::span<const int> indices) override {
        SDL_Texture* uploaded = nullptr;
        const SDL_BlendMode blend = additive_ ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        if (texture != nullptr) {
            uploaded = Upload(texture);
            // Going on with a null texture would make SDL draw the triangles in plain vertex
            // colours, so the batch is dropped instead.
            if (uploaded == nullptr) return;
            // SDL takes the blend mode from the texture when there is one and from the renderer
            // otherwise. It is set for each batch because one cached texture can serve both modes.
            SDL_SetTextureBlendMode(uploaded, blend);
        } else {
            SDL_SetRenderDrawBlendMode(renderer_, blend);
        }
        // Clearing keeps the capacity, so later batches seldom allocate.
        sdlVertices_.clear();
        for (const Vertex& v : vertices) {
            sdlVertices_.push_back(SDL_Vertex{SDL_FPoint{v.x, v.y}, SDL_Color{v.color.r, v.color.g, v.color.b, v.color.a},
                                              SDL_FPoint{v.s, v.t}});
        }
        SDL_RenderGeometry(renderer_, uploaded, sdlVertices_.data(), static_cast<int>(sdlVertices_.size()), indices.data(),
                           static_cast<int>(indices.size()));
    }

    void SetBlend(BlendMode mode) override { additive_ = mode == BlendMode::Additive; }

    void EndFrame() override {
        SDL_RenderSetClipRect(renderer_, nullptr);
        for (auto it = textures_.begin(); it != textures_.end();) {
            if (it->second.owner.expired()) {
                SDL_DestroyTexture(it->second.texture);
                // Erasing invalidates only this iterator, and the returned one continues the walk.
                it = textures_.erase(it);
            } else {
                ++it;
            }
        }
    }

private:
    SDL_Texture* Upload(const std::shared_ptr<Texture2D>& texture) {
        // A texture seen for the first time gets an empty entry here, with a null SDL texture and
        // an expired owner.
        CachedTexture& cached = textures_[texture.get()];
        // A new texture may be allocated at a dead one's address before EndFrame removes the old
        // entry; comparing owners catches this.
        const bool stale = cached.owner.expired() || cached.owner.lock() != texture;
        if (cached.texture != nullptr && (stale || cached.width != texture->Width() || cached.height != texture->Height())) {
            SDL_DestroyTexture(cached.texture);
            cached.texture = nullptr;
        }
        if (cached.texture == nullptr) {
            cached.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture->Width(),
                                               texture->Height());
            // The entry keeps its null texture, so the next draw tries again.
            if (cached.texture == nullptr) return nullptr;
            SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
            cached.owner = texture;
            cached.width = texture->Width();
            cached.height = texture->Height();
            cached.version = 0;
            cached.filter = FilterMode::Point;
            SDL_SetTextureScaleMode(cached.texture, SDL_ScaleModeNearest);
        }
        // The filter counts as well as the version, because bilinear copies hold bled texels:
        // switching from Point to Bilinear at version 3 uploads again.
        if (cached.version != texture->Version() || cached.filter != texture->Filter()) {
            const bool bilinear = texture->Filter() == FilterMode::Bilinear;
            if (bilinear) {
                // The pitch is in bytes, four per texel. The temporary vector lives until the call
                // returns.
                SDL_UpdateTexture(cached.texture, nullptr, BledForFiltering(*texture).data(), texture->Width() * 4);
            } else {
                SDL_UpdateTexture(cached.texture, nullptr, texture->Pixels().data(), texture->Width() * 4);
            }
            SDL_SetTextureScaleMode(cached.texture, bilinear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
            cached.version = texture->Version();
            cached.filter = texture->Filter();
        }
        return cached.texture;
    }

    SDL_Renderer* renderer_;
    bool additive_ = false;
    // The key serves for lookup only and is not dereferenced, since it may outlast its texture.
    std::unordered_map<const Texture2D*, CachedTexture> textures_;
    std::vector<SDL_Vertex> sdlVertices_;
};

}  // namespace

std::unique_ptr<DrawTarget> MakeSdlTarget(SDL_Renderer* renderer) { return std::make_unique<SdlTarget>(renderer); }

}  // namespace Platform::Display
