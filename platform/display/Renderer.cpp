#include "platform/display/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Mask.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/RectMask2D.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Platform::Display {
namespace {

using namespace Engine;

constexpr float kPi = 3.14159265358979323846f;

SDL_Color ToSdl(Color color, float alpha) {
    auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return SDL_Color{channel(color.r), channel(color.g), channel(color.b), channel(color.a * alpha)};
}

// A clip rectangle in screen pixels (y down); `whole` when nothing clips.
struct Clip {
    SDL_Rect rect{0, 0, 0, 0};
    bool whole = true;
    bool Empty() const { return !whole && (rect.w <= 0 || rect.h <= 0); }
};

// How a canvas's world coordinates reach the screen: screen = offset + scale * (world - origin),
// with y turned downwards.
struct Projection {
    float originX = 0;
    float originY = 0;
    float scale = 1;
    float centreX = 0;
    float centreY = 0;
    int height = 0;
    bool world = false;
    SDL_FPoint ToScreen(Vector2 p) const {
        if (!world) return {p.x, static_cast<float>(height) - p.y};
        return {centreX + (p.x - originX) * scale, centreY - (p.y - originY) * scale};
    }
};

// The rectangle's own space as it lies on the screen: a point (u, v) of the rectangle's unit square
// (0..1 from its lower-left corner) goes to origin + u * du + v * dv.
struct Quad {
    SDL_FPoint origin;
    SDL_FPoint du;
    SDL_FPoint dv;
    SDL_FPoint At(float u, float v) const { return {origin.x + u * du.x + v * dv.x, origin.y + u * du.y + v * dv.y}; }
};

// One canvas drawn as a unit of the sorting order.
struct Batch {
    Canvas* canvas;
    int layer;
    int order;
    std::size_t sequence;
};

struct CachedTexture {
    std::weak_ptr<Texture2D> owner;
    SDL_Texture* texture = nullptr;
    std::uint64_t version = 0;
    int width = 0;
    int height = 0;
};

}  // namespace

struct Renderer::Impl {
    SDL_Renderer* target;
    std::unordered_map<const Texture2D*, CachedTexture> textures;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    Projection projection;
    int width = 0;
    int height = 0;
    int drawCalls = 0;

    explicit Impl(SDL_Renderer* renderer) : target(renderer) {}
    ~Impl() {
        for (auto& [key, cached] : textures) SDL_DestroyTexture(cached.texture);
    }

    SDL_Texture* Upload(const std::shared_ptr<Texture2D>& texture) {
        if (texture == nullptr) return nullptr;
        CachedTexture& cached = textures[texture.get()];
        const bool stale = cached.owner.expired() || cached.owner.lock() != texture;
        if (cached.texture != nullptr && (stale || cached.width != texture->Width() || cached.height != texture->Height())) {
            SDL_DestroyTexture(cached.texture);
            cached.texture = nullptr;
        }
        if (cached.texture == nullptr) {
            cached.texture = SDL_CreateTexture(target, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture->Width(),
                                               texture->Height());
            if (cached.texture == nullptr) return nullptr;
            SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
            cached.owner = texture;
            cached.width = texture->Width();
            cached.height = texture->Height();
            cached.version = 0;
        }
        if (cached.version != texture->Version()) {
            SDL_UpdateTexture(cached.texture, nullptr, texture->Pixels().data(), texture->Width() * 4);
            cached.version = texture->Version();
        }
        return cached.texture;
    }

    void DropDeadTextures() {
        for (auto it = textures.begin(); it != textures.end();) {
            if (it->second.owner.expired()) {
                SDL_DestroyTexture(it->second.texture);
                it = textures.erase(it);
            } else {
                ++it;
            }
        }
    }

    void Flush(SDL_Texture* texture) {
        if (indices.empty()) return;
        SDL_RenderGeometry(target, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
        ++drawCalls;
        vertices.clear();
        indices.clear();
    }

    void AddVertex(SDL_FPoint position, SDL_Color color, float u, float v) {
        vertices.push_back(SDL_Vertex{position, color, SDL_FPoint{u, v}});
    }

    // A quad of the rectangle's unit square (u0..u1, v0..v1) with texture coordinates (s, t; t from
    // the texture's top).
    void AddQuad(const Quad& quad, float u0, float v0, float u1, float v1, float s0, float t0, float s1, float t1,
                 SDL_Color color) {
        if (u1 <= u0 || v1 <= v0) return;
        const int base = static_cast<int>(vertices.size());
        // From the upper-left corner, as SDL expects of quads it may turn into plain copies.
        AddVertex(quad.At(u0, v1), color, s0, t1);
        AddVertex(quad.At(u1, v1), color, s1, t1);
        AddVertex(quad.At(u1, v0), color, s1, t0);
        AddVertex(quad.At(u0, v0), color, s0, t0);
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }

    // Where the rectangle lies on the screen; false for an empty or negative rectangle.
    bool Place(const RectTransform& rect, Quad& quad, Rect& local) const {
        local = rect.GetRect();
        if (!(local.width > 0) || !(local.height > 0)) return false;
        Vector2 origin, axisX, axisY;
        rect.GetWorldPlacement(origin, axisX, axisY);
        auto world = [&](float x, float y) {
            return Vector2{origin.x + axisX.x * x + axisY.x * y, origin.y + axisX.y * x + axisY.y * y};
        };
        const SDL_FPoint p0 = projection.ToScreen(world(local.x, local.y));
        const SDL_FPoint px = projection.ToScreen(world(local.x + local.width, local.y));
        const SDL_FPoint py = projection.ToScreen(world(local.x, local.y + local.height));
        quad = {p0, {px.x - p0.x, px.y - p0.y}, {py.x - p0.x, py.y - p0.y}};
        return true;
    }

    SDL_Rect ScreenBox(const Quad& quad) const {
        const SDL_FPoint corners[4] = {quad.At(0, 0), quad.At(1, 0), quad.At(1, 1), quad.At(0, 1)};
        float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
        for (const SDL_FPoint& c : corners) {
            x0 = std::min(x0, c.x);
            x1 = std::max(x1, c.x);
            y0 = std::min(y0, c.y);
            y1 = std::max(y1, c.y);
        }
        const int left = static_cast<int>(std::floor(x0 + 0.5f));
        const int top = static_cast<int>(std::floor(y0 + 0.5f));
        return SDL_Rect{left, top, static_cast<int>(std::floor(x1 + 0.5f)) - left, static_cast<int>(std::floor(y1 + 0.5f)) - top};
    }

    void ApplyClip(const Clip& clip) {
        if (clip.whole) {
            SDL_RenderSetClipRect(target, nullptr);
        } else {
            SDL_RenderSetClipRect(target, &clip.rect);
        }
    }

    void DrawImage(const Image& image, const Quad& quad, const Rect& local, float alpha) {
        const SDL_Color color = ToSdl(image.GetColor(), alpha);
        if (color.a == 0) return;
        const auto& sprite = image.GetSprite();
        SDL_Texture* texture = sprite != nullptr ? Upload(sprite->Texture()) : nullptr;
        // The sprite's rectangle in texture coordinates (s to the right, t downwards).
        float s0 = 0, s1 = 1, t0 = 1, t1 = 0;
        float texWidth = 1, texHeight = 1;
        if (texture != nullptr) {
            const Rect r = sprite->GetRect();
            texWidth = static_cast<float>(sprite->Texture()->Width());
            texHeight = static_cast<float>(sprite->Texture()->Height());
            s0 = r.x / texWidth;
            s1 = (r.x + r.width) / texWidth;
            t0 = (texHeight - r.y) / texHeight;
            t1 = (texHeight - r.y - r.height) / texHeight;
        }
        auto lerpS = [&](float u) { return s0 + (s1 - s0) * u; };
        auto lerpT = [&](float v) { return t0 + (t1 - t0) * v; };
        switch (image.Type()) {
            case ImageType::Sliced:
                if (texture != nullptr) {
                    DrawSliced(image, quad, local, color, texWidth, texHeight);
                    break;
                }
                [[fallthrough]];
            case ImageType::Simple:
            case ImageType::Tiled:
                AddQuad(quad, 0, 0, 1, 1, s0, t0, s1, t1, color);
                break;
            case ImageType::Filled: {
                const float amount = image.FillAmount();
                if (amount <= 0) break;
                switch (image.GetFillMethod()) {
                    case FillMethod::Horizontal: {
                        const bool fromRight = image.FillOrigin() == static_cast<int>(OriginHorizontal::Right);
                        const float u0 = fromRight ? 1 - amount : 0;
                        const float u1 = fromRight ? 1 : amount;
                        AddQuad(quad, u0, 0, u1, 1, lerpS(u0), t0, lerpS(u1), t1, color);
                        break;
                    }
                    case FillMethod::Vertical: {
                        const bool fromTop = image.FillOrigin() == static_cast<int>(OriginVertical::Top);
                        const float v0 = fromTop ? 1 - amount : 0;
                        const float v1 = fromTop ? 1 : amount;
                        AddQuad(quad, 0, v0, 1, v1, s0, lerpT(v0), s1, lerpT(v1), color);
                        break;
                    }
                    default:
                        DrawRadial(image, quad, color, lerpS, lerpT);
                        break;
                }
                break;
            }
        }
        Flush(texture);
    }

    // Nine parts: the border keeps its size (in sprite pixels / multiplier), the middle stretches.
    void DrawSliced(const Image& image, const Quad& quad, const Rect& local, SDL_Color color, float texWidth,
                    float texHeight) {
        const auto& sprite = *image.GetSprite();
        const Rect r = sprite.GetRect();
        const Vector4 border = sprite.Border();
        const float scale = 1.0f / image.PixelsPerUnitMultiplier();
        float left = border.x * scale, bottom = border.y * scale, right = border.z * scale, top = border.w * scale;
        // Borders wider than the rectangle shrink in proportion.
        if (left + right > local.width && left + right > 0) {
            const float f = local.width / (left + right);
            left *= f;
            right *= f;
        }
        if (bottom + top > local.height && bottom + top > 0) {
            const float f = local.height / (bottom + top);
            bottom *= f;
            top *= f;
        }
        const float us[4] = {0, left / local.width, 1 - right / local.width, 1};
        const float vs[4] = {0, bottom / local.height, 1 - top / local.height, 1};
        const float ss[4] = {r.x / texWidth, (r.x + border.x) / texWidth, (r.x + r.width - border.z) / texWidth,
                             (r.x + r.width) / texWidth};
        const float ts[4] = {(texHeight - r.y) / texHeight, (texHeight - r.y - border.y) / texHeight,
                             (texHeight - r.y - r.height + border.w) / texHeight, (texHeight - r.y - r.height) / texHeight};
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                if (row == 1 && column == 1 && !image.FillCenter()) continue;
                AddQuad(quad, us[column], vs[row], us[column + 1], vs[row + 1], ss[column], ts[row], ss[column + 1], ts[row + 1],
                        color);
            }
        }
    }

    // A sweep about the centre from the origin's direction, clockwise unless told otherwise, as a
    // fan whose rim runs along the rectangle's edge (the corners inside the sweep included).
    template <class S, class T>
    void DrawRadial(const Image& image, const Quad& quad, SDL_Color color, S lerpS, T lerpT) {
        const float amount = image.FillAmount();
        static constexpr float kStarts[4] = {-90, 0, 90, 180};  // bottom, right, top, left
        const int origin = std::clamp(image.FillOrigin(), 0, 3);
        const float start = kStarts[origin];
        const float direction = image.FillClockwise() ? -1.0f : 1.0f;
        const float sweep = 360.0f * amount;
        // The angles of the rim's vertices: the start, the corners crossed, the end.
        std::vector<float> angles{start};
        static constexpr float kCorners[4] = {-135, -45, 45, 135};
        std::vector<float> crossed;
        for (float corner : kCorners) {
            float offset = std::fmod((corner - start) * direction + 720.0f, 360.0f);
            if (offset > 0 && offset < sweep) crossed.push_back(offset);
        }
        std::sort(crossed.begin(), crossed.end());
        for (float offset : crossed) angles.push_back(start + direction * offset);
        angles.push_back(start + direction * sweep);
        // A point of the unit square's rim in a direction from its centre.
        auto rim = [](float degrees) {
            const float radians = degrees * kPi / 180.0f;
            const float dx = std::cos(radians);
            const float dy = std::sin(radians);
            const float reach = 0.5f / std::max(std::abs(dx), std::abs(dy));
            return std::pair<float, float>{0.5f + dx * reach, 0.5f + dy * reach};
        };
        const int centre = static_cast<int>(vertices.size());
        AddVertex(quad.At(0.5f, 0.5f), color, lerpS(0.5f), lerpT(0.5f));
        for (float angle : angles) {
            const auto [u, v] = rim(angle);
            AddVertex(quad.At(u, v), color, lerpS(u), lerpT(v));
        }
        for (int i = 1; i + 1 < static_cast<int>(angles.size()) + 1; ++i) {
            indices.insert(indices.end(), {centre, centre + i, centre + i + 1});
        }
    }

    void DrawRawImage(const RawImage& image, const Quad& quad, float alpha) {
        const SDL_Color color = ToSdl(image.GetColor(), alpha);
        if (color.a == 0 || image.Texture() == nullptr) return;
        SDL_Texture* texture = Upload(image.Texture());
        if (texture == nullptr) return;
        const Rect uv = image.UvRect();
        AddQuad(quad, 0, 0, 1, 1, uv.x, 1 - uv.y, uv.x + uv.width, 1 - (uv.y + uv.height), color);
        Flush(texture);
    }

    void DrawText(const Text& text, const Quad& quad, const Rect& local, float alpha) {
        if (text.GetColor().a * alpha <= 0) return;
        Font* font = text.GetFont().get();
        if (font == nullptr) return;
        const TextLayoutResult& layout = text.Layout();
        // Glyphs grouped by atlas page: one draw per page.
        const PlacedGlyph* first = layout.glyphs.data();
        const PlacedGlyph* end = first + layout.glyphs.size();
        while (first != end) {
            const int page = first->page;
            const int size = first->size;
            const bool bold = first->bold;
            const auto& atlas = font->AtlasPage(size, bold, page);
            SDL_Texture* texture = Upload(atlas);
            const float aw = atlas != nullptr ? static_cast<float>(atlas->Width()) : 1;
            const float ah = atlas != nullptr ? static_cast<float>(atlas->Height()) : 1;
            const PlacedGlyph* next = first;
            for (; next != end && next->page == page && next->size == size && next->bold == bold; ++next) {
                const Rect& box = next->box;
                const Rect& at = next->atlas;
                AddQuad(quad, box.x / local.width, box.y / local.height, (box.x + box.width) / local.width,
                        (box.y + box.height) / local.height, at.x / aw, (at.y + at.height) / ah, (at.x + at.width) / aw,
                        at.y / ah, ToSdl(next->color, alpha));
            }
            if (texture != nullptr) {
                Flush(texture);
            } else {
                vertices.clear();
                indices.clear();
            }
            first = next;
        }
    }

    void SetProjection(Canvas& canvas) {
        projection = Projection{};
        projection.height = height;
        if (canvas.RootCanvas().GetRenderMode() != RenderMode::WorldSpace) return;
        Camera* camera = canvas.RootCanvas().WorldCamera();
        if (camera == nullptr) camera = Camera::Main();
        projection.world = true;
        const float size = camera != nullptr ? camera->OrthographicSize() : 5.0f;
        projection.scale = size > 0 ? static_cast<float>(height) / (2 * size) : 1;
        projection.centreX = static_cast<float>(width) / 2;
        projection.centreY = static_cast<float>(height) / 2;
        if (camera != nullptr) {
            const Vector2 at = camera->ViewCentre();
            projection.originX = at.x;
            projection.originY = at.y;
        }
    }

    // Draws an object and what lies below it, leaving out nested canvases drawn as their own batch.
    void DrawTree(GameObject& object, float alpha, Clip clip, bool isBatchRoot) {
        if (!object.ActiveInHierarchy()) return;
        if (!isBatchRoot) {
            const Canvas* nested = object.GetComponent<Canvas>();
            if (nested != nullptr && nested->Enabled() && nested->OverrideSorting()) return;
        }
        for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
            if (!group->Enabled()) continue;
            alpha = group->IgnoreParentGroups() ? group->Alpha() : alpha * group->Alpha();
        }
        const RectTransform* rect = object.GetComponent<RectTransform>();
        Quad quad{};
        Rect local;
        const bool placed = rect != nullptr && Place(*rect, quad, local);
        const Mask* mask = object.GetComponent<Mask>();
        const RectMask2D* rectMask = object.GetComponent<RectMask2D>();
        const bool masks = (mask != nullptr && mask->Enabled()) || (rectMask != nullptr && rectMask->Enabled());
        const bool showGraphic = mask == nullptr || !mask->Enabled() || mask->ShowMaskGraphic();
        if (placed && alpha > 0 && !clip.Empty() && showGraphic) {
            ApplyClip(clip);
            for (Component* component : object.Components()) {
                if (!component->Enabled()) continue;
                if (auto* image = dynamic_cast<Image*>(component)) {
                    DrawImage(*image, quad, local, alpha);
                } else if (auto* text = dynamic_cast<Text*>(component)) {
                    DrawText(*text, quad, local, alpha);
                } else if (auto* raw = dynamic_cast<RawImage*>(component)) {
                    DrawRawImage(*raw, quad, alpha);
                }
            }
        }
        if (masks) {
            if (!placed) return;
            const SDL_Rect box = ScreenBox(quad);
            if (clip.whole) {
                clip = Clip{box, false};
            } else {
                SDL_Rect both{};
                if (!SDL_IntersectRect(&clip.rect, &box, &both)) both = SDL_Rect{0, 0, 0, 0};
                clip = Clip{both, false};
            }
            if (clip.Empty()) return;
        }
        for (GameObject* child : object.Children()) DrawTree(*child, alpha, clip, false);
    }

    void DrawFrame(int frameWidth, int frameHeight, Color background) {
        width = frameWidth;
        height = frameHeight;
        drawCalls = 0;
        SDL_RenderSetClipRect(target, nullptr);
        const SDL_Color clear = ToSdl(background, 1);
        SDL_SetRenderDrawColor(target, clear.r, clear.g, clear.b, clear.a);
        SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_NONE);
        SDL_RenderClear(target);
        SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_BLEND);

        std::vector<Batch> batches;
        for (Canvas* canvas : FindObjectsOfType<Canvas>()) {
            if (!canvas->IsActiveAndEnabled()) continue;
            if (!canvas->IsRootCanvas() && !canvas->OverrideSorting()) continue;
            batches.push_back({canvas, canvas->EffectiveSortingLayerValue(), canvas->EffectiveSortingOrder(), batches.size()});
        }
        std::stable_sort(batches.begin(), batches.end(), [](const Batch& a, const Batch& b) {
            if (a.layer != b.layer) return a.layer < b.layer;
            return a.order < b.order;
        });
        for (const Batch& batch : batches) {
            GameObject& root = batch.canvas->GetGameObject();
            SetProjection(*batch.canvas);
            const float alpha = root.Parent() != nullptr ? CanvasGroup::GroupAlpha(*root.Parent()) : 1.0f;
            DrawTree(root, alpha, Clip{}, true);
        }
        SDL_RenderSetClipRect(target, nullptr);
        DropDeadTextures();
    }
};

Renderer::Renderer(SDL_Renderer* target) : impl_(std::make_unique<Impl>(target)) {}

Renderer::~Renderer() = default;

void Renderer::DrawFrame(int width, int height, Color background) { impl_->DrawFrame(width, height, background); }

int Renderer::DrawCalls() const { return impl_->drawCalls; }

}  // namespace Platform::Display
