/*
 * Collects the active canvases and scene renderers into one sorted list of batches and turns each
 * into coloured or textured triangles on a draw target. The application's pass first fills the
 * textures that cameras draw into, then the screen; the native views' pass lays the consent form,
 * the bottom blocker and the overlays on top. Most drawing code gathers triangles in one shared
 * list, which Flush sends with a single texture, so the list must be sent or emptied before the
 * texture changes. Projection, clip and blend mode are shared state too, set up before the
 * triangles that depend on them are sent.
 */
#include "platform/display/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/display/ImageKinds.h"
#include "platform/display/MaterialLooks.h"
#include "platform/display/RenderGeometry.h"
#include "platform/display/SdlTarget.h"
#include "platform/display/SoftTextures.h"
#include "platform/display/SoftwareRaster.h"
#include "platform/engine/Application.h"
#include "platform/engine/BaseRenderer.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Font.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SkeletonAnimation.h"
#include "platform/engine/SkeletonRenderer.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Mask.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/RectMask2D.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/SortingLayer.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/TextSpriteAsset.h"
#include "platform/services/BottomScreenBlocker.h"
#include "platform/services/ConsentFormService.h"
#include "platform/services/ScreenOverlay.h"

namespace Platform::Display {
namespace {

using namespace Engine;

Color32 ToColour(Color color, float alpha) {
    // Values are clamped before rounding, so a tint above 1 saturates at 255. Alpha is multiplied
    // first: 0.5 under a group alpha of 0.5 is 0.25, which becomes 64.
    auto channel = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return Color32{channel(color.r), channel(color.g), channel(color.b), channel(color.a * alpha)};
}

using Clip = ClipRect;

// How a canvas's world coordinates reach the target's pixels (y down): screen-space canvases are
// in screen pixels (y up), world-space ones go through their camera.
struct Projection {
    // Read only when `world` is set; screen-space points need just the height.
    const Camera* camera = nullptr;
    int width = 0;
    int height = 0;
    bool world = false;
    Point ToScreen(Vector2 p) const {
        if (world) p = Camera::WorldToPixels(camera, p, width, height);
        return {p.x, static_cast<float>(height) - p.y};
    }
};

// The part of a rectangle (width × height, pivot as a fraction of it) that shows a picture of the
// given aspect (width / height) at its largest: the rectangle shrunk along one side towards the
// pivot.
Quad PreserveAspect(const Quad& quad, float width, float height, Vector2 pivot, float aspect) {
    // Written as a negated test so that NaN is caught as well as zero and negative values, as when
    // a source rectangle has no height; the whole rectangle is used then.
    if (!(aspect > 0) || !std::isfinite(aspect)) return quad;
    const float rectAspect = width / height;
    // A 200 × 100 rectangle showing a square picture has rectAspect 2 and share 0.5. With the
    // pivot at 0.5 the picture takes u from 0.25 to 0.75, with the pivot at 0 it takes 0 to 0.5.
    if (rectAspect > aspect) {
        const float share = aspect / rectAspect;
        const float u0 = (1 - share) * pivot.x;
        return quad.Part(u0, 0, u0 + share, 1);
    }
    const float share = rectAspect / aspect;
    const float v0 = (1 - share) * pivot.y;
    return quad.Part(0, v0, 1, v0 + share);
}

// One canvas, or one scene renderer, drawn as a unit of the sorting order.
struct Batch {
    Canvas* canvas;
    int layer;
    int order;
    std::size_t sequence;
    // When this is set, `canvas` is null, so DrawBatches has to test it before touching the
    // canvas.
    BaseRenderer* renderer = nullptr;
};

// What a scene renderer is, worked out once per type.
enum class SceneKind { Other, Sprite, Mesh, Particles, Strip, Skeleton };

// What a component is to the renderer, worked out once per type (dynamic_cast costs a walk over
// the class hierarchy and name comparisons; a tree is walked every frame).
enum Kind : unsigned {
    // Single bits, since one type may match several classes, and so that DrawTree can ask for
    // "some graphic" with one combined mask.
    kOther = 0,
    kImage = 1u << 0,
    kText = 1u << 1,
    kRawImage = 1u << 2,
    kCanvas = 1u << 3,
    kCanvasGroup = 1u << 4,
    kRectTransform = 1u << 5,
    kMask = 1u << 6,
    kRectMask = 1u << 7,
};

// A short list searched from the front and keyed by the address of the type's type_info. If one
// type had two such addresses it would merely get two equal entries, never a wrong kind.
class KindCache {
public:
    unsigned Of(Component& component) {
        const std::type_info* type = &typeid(component);
        for (const auto& [known, kind] : kinds_) {
            if (known == type) return kind;
        }
        unsigned kind = kOther;
        if (dynamic_cast<Image*>(&component) != nullptr) kind |= kImage;
        if (dynamic_cast<Text*>(&component) != nullptr) kind |= kText;
        if (dynamic_cast<RawImage*>(&component) != nullptr) kind |= kRawImage;
        if (dynamic_cast<Canvas*>(&component) != nullptr) kind |= kCanvas;
        if (dynamic_cast<CanvasGroup*>(&component) != nullptr) kind |= kCanvasGroup;
        if (dynamic_cast<RectTransform*>(&component) != nullptr) kind |= kRectTransform;
        if (dynamic_cast<Mask*>(&component) != nullptr) kind |= kMask;
        if (dynamic_cast<RectMask2D*>(&component) != nullptr) kind |= kRectMask;
        kinds_.emplace_back(type, kind);
        return kind;
    }

private:
    std::vector<std::pair<const std::type_info*, unsigned>> kinds_;
};

}  // namespace

// The vertices and indices it inherits are the draw call being gathered; it is the painter of the
// overlays the stand-ins draw.
struct Renderer::Impl final : TriangleList, Services::OverlayPainter {
    // Empty when the target was handed in by reference; the caller then has to keep that target
    // alive as long as the renderer.
    std::unique_ptr<DrawTarget> owned;
    DrawTarget* screen;
    // Where triangles go at the moment: the screen target, or cameraRaster while a camera's
    // texture is being filled. Code that draws should use this and not `screen`.
    DrawTarget* out;
    // Cameras' target textures are drawn in memory.
    SoftwareRaster cameraRaster;
    // Scratch lists for MaterialLooks, kept as members to reuse their storage and cleared before
    // each use.
    std::vector<LookRing> lookRings;
    std::vector<LookRipple> lookRipples;
    // Set for each canvas or scene renderer before something is placed; Place and PlaceLocal both
    // read it.
    Projection projection;
    KindCache kinds;
    // Set to zero by DrawApplication alone, so the native views drawn afterwards add to the same
    // frame's count.
    int drawCalls = 0;
    // The native form the application's pass leaves out.
    const GameObject* nativeForm = nullptr;

    // `owned` is declared before `screen`, and `screen` before `out`, so each initialiser reads a
    // member that is already set.
    explicit Impl(std::unique_ptr<DrawTarget> target) : owned(std::move(target)), screen(owned.get()), out(screen) {}
    explicit Impl(DrawTarget& target) : screen(&target), out(screen) {}

    // Sends the gathered triangles as one draw call and empties the list. With nothing gathered it
    // does nothing and counts nothing, so callers need not check first.
    void Flush(const std::shared_ptr<Texture2D>& texture) {
        if (indices.empty()) return;
        out->Triangles(texture, vertices, indices);
        ++drawCalls;
        vertices.clear();
        indices.clear();
    }

    // Where the rectangle lies on the target; false for an empty or negative rectangle.
    bool Place(const RectTransform& rect, Quad& quad, Rect& local) const {
        local = rect.GetRect();
        // The negated tests also reject NaN. Later steps divide by this width and height, so a
        // rectangle that gets past here must have both above zero.
        if (!(local.width > 0) || !(local.height > 0)) return false;
        Vector2 origin, axisX, axisY;
        rect.GetWorldPlacement(origin, axisX, axisY);
        auto world = [&](float x, float y) {
            return Vector2{origin.x + axisX.x * x + axisY.x * y, origin.y + axisX.y * x + axisY.y * y};
        };
        // Three corners are enough, because the fourth is p0 + du + dv. The two edge vectors carry
        // turning and scaling along, and since y is flipped, dv of an upright rectangle points to
        // smaller y.
        const Point p0 = projection.ToScreen(world(local.x, local.y));
        const Point px = projection.ToScreen(world(local.x + local.width, local.y));
        const Point py = projection.ToScreen(world(local.x, local.y + local.height));
        quad = {p0, {px.x - p0.x, px.y - p0.y}, {py.x - p0.x, py.y - p0.y}};
        return true;
    }

    // The box of target pixels the rectangle covers, as the rasteriser fills it.
    static ClipRect ScreenBox(const Quad& quad) {
        // A turned quad yields the upright box around its four corners, so masks that use this
        // clip along pixel rows and columns.
        const Point corners[4] = {quad.At(0, 0), quad.At(1, 0), quad.At(1, 1), quad.At(0, 1)};
        float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
        for (const Point& c : corners) {
            x0 = std::min(x0, c.x);
            x1 = std::max(x1, c.x);
            y0 = std::min(y0, c.y);
            y1 = std::max(y1, c.y);
        }
        // The first pixel whose centre lies at or after the edge: the pixels a rectangle with these
        // edges covers when it is drawn.
        auto pixel = [](float v) { return static_cast<int>(std::ceil(std::clamp(v, -1e9f, 1e9f) - 0.5f)); };
        const int left = pixel(x0);
        const int top = pixel(y0);
        return ClipRect{left, top, pixel(x1) - left, pixel(y1) - top, false};
    }

    // A whole clip leaves the other one unchanged, since its coordinates mean nothing. Boxes that
    // do not meet get size 0 and not a negative one: 0 to 10 against 20 to 30 gives left 20, right
    // 10, width 0.
    static ClipRect Intersect(const ClipRect& a, const ClipRect& b) {
        if (a.whole) return b;
        if (b.whole) return a;
        const int left = std::max(a.x, b.x);
        const int top = std::max(a.y, b.y);
        const int right = std::min(a.x + a.width, b.x + b.width);
        const int bottom = std::min(a.y + a.height, b.y + b.height);
        return ClipRect{left, top, std::max(right - left, 0), std::max(bottom - top, 0), false};
    }

    // A graphic's colour times its material's tint; its material's blend mode set on the target.
    Color Tinted(const Graphic& graphic) {
        // Because this may change the target's blend mode, callers put Alpha back on each way out,
        // including the early returns for an invisible colour.
        const auto& material = graphic.GetMaterial();
        if (material == nullptr) return graphic.GetColor();
        out->SetBlend(material->Blend());
        return Multiply(graphic.GetColor(), material->Tint());
    }

    // A ring about the middle of the quad's unit square (radii in units of its side), in segments
    // short enough to look round at its size on the target.
    void AddRing(const Quad& quad, float inner, float outer, Color32 color) {
        if (!(outer > inner) || color.a == 0) return;
        const float side = std::max(std::hypot(quad.du.x, quad.du.y), std::hypot(quad.dv.x, quad.dv.y));
        // About one segment for each six pixels of the outer edge: radius 0.5 on a 100-pixel side
        // gives 314 / 6, so 52 segments. The limits keep small rings round and large ones cheap.
        const int segments = std::clamp(static_cast<int>(2 * kPi * outer * side / 6), 24, 128);
        const int base = static_cast<int>(vertices.size());
        // Runs one step past the last segment to write a closing pair at the full turn, so the
        // index loop below needs no wrap-around.
        for (int i = 0; i <= segments; ++i) {
            const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
            const float c = std::cos(angle), s = std::sin(angle);
            AddVertex(quad.At(0.5f + inner * c, 0.5f + inner * s), color, 0, 0);
            AddVertex(quad.At(0.5f + outer * c, 0.5f + outer * s), color, 0, 0);
        }
        for (int i = 0; i < segments; ++i) {
            // Inner points have even offsets and outer points odd ones, so a and a + 1 are one
            // spoke, a + 2 and a + 3 the next. With an inner radius of 0 the inner points coincide
            // and the ring is a filled disc.
            const int a = base + 2 * i;
            indices.insert(indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
        }
    }

    // An image whose material draws a look of its own (MaterialLooks): its rings in place of the
    // sprite. False for any other image.
    bool DrawMaterialLook(const Image& image, const Quad& quad, float alpha) {
        const auto& material = image.GetMaterial();
        if (material == nullptr) return false;
        lookRings.clear();
        const Engine::Application* app = Engine::Application::TryCurrent();
        // Without a running application the look is worked out for time 0. On false nothing has
        // been drawn and the blend mode is untouched, so DrawImage can go on with the sprite.
        if (!MaterialLooks::ForImage(*material, Multiply(image.GetColor(), material->Tint()), app != nullptr ? app->Time() : 0.0,
                                     lookRings)) {
            return false;
        }
        out->SetBlend(material->Blend());
        for (const LookRing& ring : lookRings) AddRing(quad, ring.inner, ring.outer, ToColour(ring.color, alpha));
        // The rings carry colour only, hence no texture. They must be sent before the blend mode
        // goes back, because the mode applies when triangles are sent, not when they are gathered.
        Flush(nullptr);
        out->SetBlend(BlendMode::Alpha);
        return true;
    }

    // The part of an image a reveal threshold shows (MaterialLooks::Reveal): solid from the bottom
    // up to the threshold, then bands of falling alpha over the reveal's edge.
    void AddRevealedQuad(const Quad& quad, float threshold, float edge, float s0, float t0, float s1, float t1, Color32 color) {
        auto lerpT = [&](float v) { return t0 + (t1 - t0) * v; };
        // Clamped for the solid part only. The bands start from the raw threshold, so a reveal
        // that begins below 0 or runs past 1 still shows the right slice of its edge.
        const float solid = std::clamp(threshold, 0.0f, 1.0f);
        AddQuad(quad, 0, 0, 1, solid, s0, t0, s1, lerpT(solid), color);
        constexpr int bands = MaterialLooks::REVEAL_BANDS;
        for (int k = 0; k < bands; ++k) {
            const float from = std::max(threshold + edge * static_cast<float>(k) / bands, 0.0f);
            const float to = std::min(threshold + edge * static_cast<float>(k + 1) / bands, 1.0f);
            // Skips bands cut away by the limits 0 and 1, and all of them when the edge has no
            // height.
            if (!(to > from)) continue;
            // The share is taken at the middle of the band: with four bands it would be 0.875,
            // 0.625, 0.375 and 0.125.
            const float share = 1 - (static_cast<float>(k) + 0.5f) / bands;   // fainter upwards
            Color32 faded = color;
            faded.a = static_cast<std::uint8_t>(std::lround(static_cast<float>(color.a) * share));
            AddQuad(quad, 0, from, 1, to, s0, lerpT(from), s1, lerpT(to), faded);
        }
    }

    void DrawImage(const Image& image, const Quad& quad, const Rect& local, float alpha) {
        // A material with its own look replaces the sprite, so it is tried before the image's
        // colour and texture are worked out.
        if (DrawMaterialLook(image, quad, alpha)) return;
        const Color32 color = ToColour(Tinted(image), alpha);
        if (color.a == 0) {
            out->SetBlend(BlendMode::Alpha);
            return;
        }
        const auto& sprite = image.GetSprite();
        const std::shared_ptr<Texture2D> none;
        const std::shared_ptr<Texture2D>& texture = sprite != nullptr && sprite->Texture() != nullptr ? sprite->Texture() : none;
        // The sprite's rectangle in texture coordinates (s to the right, t downwards).
        float s0 = 0, s1 = 1, t0 = 1, t1 = 0;
        float texWidth = 1, texHeight = 1;
        if (texture != nullptr) {
            // The sprite's rectangle counts y up from the texture's bottom, while t counts down
            // from the top. In a texture 100 high, y = 20 with height 30 gives t0 = 0.8 at the
            // lower edge and t1 = 0.5 at the upper.
            const Rect r = sprite->GetRect();
            texWidth = static_cast<float>(texture->Width());
            texHeight = static_cast<float>(texture->Height());
            s0 = r.x / texWidth;
            s1 = (r.x + r.width) / texWidth;
            t0 = (texHeight - r.y) / texHeight;
            t1 = (texHeight - r.y - r.height) / texHeight;
        }
        auto lerpS = [&](float u) { return s0 + (s1 - s0) * u; };
        auto lerpT = [&](float v) { return t0 + (t1 - t0) * v; };
        // Simple and filled images may keep the sprite's aspect.
        Quad shown = quad;
        if (texture != nullptr && image.PreserveAspect() && image.GetRectTransform() != nullptr) {
            const Rect r = sprite->GetRect();
            shown = PreserveAspect(quad, local.width, local.height, image.GetRectTransform()->Pivot(), r.width / r.height);
        }
        switch (image.Type()) {
            // Slices and tiles need a picture. Without one, control falls through the tiled case,
            // whose test fails as well, and ends as a plain rectangle of the image's colour.
            case ImageType::Sliced:
                if (texture != nullptr) {
                    AddSlicedImage(*this, image, quad, local, color, texWidth, texHeight);
                    break;
                }
                [[fallthrough]];
            case ImageType::Tiled:
                if (texture != nullptr) {
                    AddTiledImage(*this, image, quad, local, color, texWidth, texHeight);
                    break;
                }
                [[fallthrough]];
            case ImageType::Simple:
                if (float threshold = 0, edge = 0; image.GetMaterial() != nullptr && MaterialLooks::Reveal(*image.GetMaterial(), threshold, edge)) {
                    AddRevealedQuad(shown, threshold, edge, s0, t0, s1, t1, color);
                } else {
                    AddQuad(shown, 0, 0, 1, 1, s0, t0, s1, t1, color);
                }
                break;
            case ImageType::Filled: {
                const float amount = image.FillAmount();
                if (amount <= 0) break;
                switch (image.GetFillMethod()) {
                    case FillMethod::Horizontal: {
                        // An amount of 0.3 from the right shows u from 0.7 to 1. The texture
                        // coordinates are taken at the same fractions, so the picture is cut off
                        // and not squeezed.
                        const bool fromRight = image.FillOrigin() == static_cast<int>(OriginHorizontal::Right);
                        const float u0 = fromRight ? 1 - amount : 0;
                        const float u1 = fromRight ? 1 : amount;
                        AddQuad(shown, u0, 0, u1, 1, lerpS(u0), t0, lerpS(u1), t1, color);
                        break;
                    }
                    case FillMethod::Vertical: {
                        const bool fromTop = image.FillOrigin() == static_cast<int>(OriginVertical::Top);
                        const float v0 = fromTop ? 1 - amount : 0;
                        const float v1 = fromTop ? 1 : amount;
                        AddQuad(shown, 0, v0, 1, v1, s0, lerpT(v0), s1, lerpT(v1), color);
                        break;
                    }
                    // Fill methods other than the two straight ones are built as radial fills.
                    default:
                        AddRadialFill(*this, image, shown, color, s0, t0, s1, t1);
                        break;
                }
                break;
            }
        }
        // The texture is null for an image without a picture, which leaves the plain colour.
        // Sending comes before the reset so that the material's blend mode still holds for this
        // image.
        Flush(texture);
        out->SetBlend(BlendMode::Alpha);
    }

    void DrawRawImage(const RawImage& image, const Quad& quad, const Rect& local, float alpha) {
        const Color32 color = ToColour(Tinted(image), alpha);
        // Tinted has already run at this point, so even an image that draws nothing has to put the
        // blend mode back.
        if (color.a == 0 || image.Texture() == nullptr) {
            out->SetBlend(BlendMode::Alpha);
            return;
        }
        const Rect uv = image.UvRect();
        Quad shown = quad;
        if (image.PreserveAspect() && image.GetRectTransform() != nullptr) {
            // The aspect of the part shown, not of the whole texture: half the width of a 200 ×
            // 100 texture is 100 × 100, so 1. abs allows for mirrored parts, and a part without
            // height gives a value that PreserveAspect answers with the full rectangle.
            const float aspect = (static_cast<float>(image.Texture()->Width()) * std::abs(uv.width)) /
                                 (static_cast<float>(image.Texture()->Height()) * std::abs(uv.height));
            shown = PreserveAspect(quad, local.width, local.height, image.GetRectTransform()->Pivot(), aspect);
        }
        // The part's y counts from the bottom: y = 0.25 with height 0.5 runs from t = 0.75 at the
        // lower edge to 0.25 at the upper.
        AddQuad(shown, 0, 0, 1, 1, uv.x, 1 - uv.y, uv.x + uv.width, 1 - (uv.y + uv.height), color);
        Flush(image.Texture());
        out->SetBlend(BlendMode::Alpha);
    }

    void DrawText(const Text& text, const Quad& quad, const Rect& local, float alpha) {
        // A pushed mesh carries the colours (a per-character reveal of a text at alpha 0).
        const TextMeshInfo* mesh = text.PushedMesh();
        // With a pushed mesh the text's own alpha is not tested, since the mesh's colours stand in
        // for it. The inherited alpha hides the text in both cases, which the next line checks.
        if (mesh == nullptr && text.GetColor().a * alpha <= 0) return;
        if (alpha <= 0) return;
        Font* font = text.GetFont().get();
        if (font == nullptr) return;
        const TextLayoutResult& layout = text.Layout();
        // Glyphs grouped by atlas page: one draw per page; an inline sprite is a draw of its own texture.
        const PlacedGlyph* first = layout.glyphs.data();
        const PlacedGlyph* end = first + layout.glyphs.size();
        // Only neighbouring glyphs are joined, so the layout's order is also the drawing order;
        // returning to an earlier page costs another draw call.
        while (first != end) {
            const int page = first->page;
            const int size = first->size;
            const bool bold = first->bold;
            const int spriteIndex = first->sprite;
            const Sprite* sprite = spriteIndex >= 0 && text.SpriteAsset() != nullptr ? text.SpriteAsset()->At(spriteIndex) : nullptr;
            // An inline sprite without a picture is drawn from nothing.
            const std::shared_ptr<Texture2D> noTexture;
            const auto& atlas = spriteIndex >= 0 ? (sprite != nullptr ? sprite->Texture() : noTexture)
                                                 : font->AtlasPage(size, bold, page);
            const float aw = atlas != nullptr ? static_cast<float>(atlas->Width()) : 1;
            const float ah = atlas != nullptr ? static_cast<float>(atlas->Height()) : 1;
            const PlacedGlyph* next = first;
            // A run of inline sprites depends on the sprite index alone. A run of letters must
            // share page, size and weight, because those three pick the atlas texture.
            for (; next != end && next->sprite == spriteIndex && (spriteIndex >= 0 || (next->page == page && next->size == size && next->bold == bold));
                 ++next) {
                Rect box = next->box;
                // A sprite's rectangle counts its rows up from the texture's bottom edge, an atlas's down from its top.
                const Rect at = spriteIndex >= 0 ? Rect{next->atlas.x, ah - next->atlas.y - next->atlas.height, next->atlas.width,
                                                        next->atlas.height}
                                                 : next->atlas;
                Color32 colour = ToColour(next->color, alpha);
                // Counted from the start of the whole layout, not of this run, because the pushed
                // mesh holds four vertices for each glyph of the text. Glyph 3 starts at vertex
                // 12.
                const std::size_t vertex = static_cast<std::size_t>(next - layout.glyphs.data()) * 4;
                // A glyph beyond the end of the pushed mesh keeps the box and colour from the
                // layout.
                if (mesh != nullptr && vertex + 3 < mesh->vertices.size() && vertex < mesh->colors32.size()) {
                    // The quad the four written vertices span (scaled and moved characters stay upright).
                    float x0 = mesh->vertices[vertex].x, x1 = x0, y0 = mesh->vertices[vertex].y, y1 = y0;
                    for (std::size_t corner = 1; corner < 4; ++corner) {
                        x0 = std::min(x0, mesh->vertices[vertex + corner].x);
                        x1 = std::max(x1, mesh->vertices[vertex + corner].x);
                        y0 = std::min(y0, mesh->vertices[vertex + corner].y);
                        y1 = std::max(y1, mesh->vertices[vertex + corner].y);
                    }
                    box = Rect{x0, y0, x1 - x0, y1 - y0};
                    // The first vertex's colour is used for the whole glyph, so different colours
                    // at its other three corners do not show.
                    const Color32 written = mesh->colors32[vertex];
                    colour = Color32{written.r, written.g, written.b,
                                     static_cast<std::uint8_t>(std::lround(static_cast<float>(written.a) * alpha))};
                    if (colour.a == 0) continue;
                }
                // Boxes are measured from the rectangle's lower-left corner; dividing by its size
                // gives the fractions a Quad works in, so the text turns and scales with the
                // rectangle. The atlas row furthest down goes to the lower edge.
                AddQuad(quad, box.x / local.width, box.y / local.height, (box.x + box.width) / local.width,
                        (box.y + box.height) / local.height, at.x / aw, (at.y + at.height) / ah, (at.x + at.width) / aw,
                        at.y / ah, colour);
            }
            if (atlas != nullptr) {
                Flush(atlas);
            } else {
                // Without a texture the quads are dropped. Left in the list, they would be sent
                // with the next run's texture.
                vertices.clear();
                indices.clear();
            }
            first = next;
        }
    }

    void SetProjection(Canvas& canvas, int width, int height) {
        projection = Projection{};
        projection.width = width;
        projection.height = height;
        // The root canvas decides between screen and world space for the canvases nested in it,
        // while the camera is asked of the canvas itself.
        projection.world = canvas.RootCanvas().GetRenderMode() == RenderMode::WorldSpace;
        projection.camera = canvas.EventCamera();
    }

    // Draws an object and what lies below it, leaving out nested canvases drawn as their own batch.
    void DrawTree(GameObject& object, float alpha, Clip clip, bool isBatchRoot) {
        // The native form is left out with all that lies below it; DrawNativeViews clears
        // `nativeForm` so that the same walk can draw it later. `alpha` and `clip` are passed by
        // value, so what one object changes reaches its children but not its siblings.
        if (!object.ActiveInHierarchy() || &object == nativeForm) return;
        const std::vector<Component*> components = object.Components();
        const Canvas* nested = nullptr;
        const RectTransform* rect = nullptr;
        const Mask* mask = nullptr;
        const RectMask2D* rectMask = nullptr;
        bool hasGraphic = false;
        for (Component* component : components) {
            const unsigned kind = kinds.Of(*component);
            // When an object has several components of one kind, the first one counts. The casts
            // need no check of their own, as the bits come from a dynamic_cast on the same type.
            if ((kind & kCanvas) != 0 && nested == nullptr) nested = static_cast<const Canvas*>(component);
            if ((kind & kRectTransform) != 0 && rect == nullptr) rect = static_cast<const RectTransform*>(component);
            if ((kind & kMask) != 0 && mask == nullptr) mask = static_cast<const Mask*>(component);
            if ((kind & kRectMask) != 0 && rectMask == nullptr) rectMask = static_cast<const RectMask2D*>(component);
            if ((kind & kCanvasGroup) != 0) {
                const auto& group = static_cast<const CanvasGroup&>(*component);
                // A group of 0.5 under an inherited 0.8 gives 0.4, or 0.5 if it ignores its
                // parents. The loop ends before drawing begins, so the group also affects graphics
                // listed ahead of it on the same object.
                if (group.Enabled()) alpha = group.IgnoreParentGroups() ? group.Alpha() : alpha * group.Alpha();
            }
            hasGraphic = hasGraphic || (kind & (kImage | kText | kRawImage)) != 0;
        }
        // DrawApplication makes a batch of its own for such a canvas, so drawing it here too would
        // paint it twice. The flag lets the batch's own root through.
        if (!isBatchRoot && nested != nullptr && nested->Enabled() && nested->OverrideSorting()) return;
        Quad quad{};
        Rect local;
        const bool placed = rect != nullptr && Place(*rect, quad, local);
        const bool masks = (mask != nullptr && mask->Enabled()) || (rectMask != nullptr && rectMask->Enabled());
        // A mask may hide its own graphic and still clip its children, so this is kept apart from
        // `masks`.
        const bool showGraphic = mask == nullptr || !mask->Enabled() || mask->ShowMaskGraphic();
        // When this fails only the object's own graphics are skipped. The walk goes on below even
        // at alpha 0, because a group further down may ignore its parents and be visible.
        if (placed && hasGraphic && alpha > 0 && !clip.Empty() && showGraphic) {
            // This is still the clip inherited from above; the object's own mask is applied
            // further down and limits its children only.
            out->SetClip(clip);
            for (Component* component : components) {
                if (!component->Enabled()) continue;
                const unsigned kind = kinds.Of(*component);
                if ((kind & kImage) != 0) {
                    DrawImage(static_cast<const Image&>(*component), quad, local, alpha);
                } else if ((kind & kText) != 0) {
                    DrawText(static_cast<const Text&>(*component), quad, local, alpha);
                } else if ((kind & kRawImage) != 0) {
                    DrawRawImage(static_cast<const RawImage&>(*component), quad, local, alpha);
                }
            }
        }
        if (masks) {
            // A mask without an area shows nothing, so the whole subtree ends here. Nested masks
            // can only shrink the clip, as each box is intersected with the inherited one.
            if (!placed) return;
            clip = Intersect(clip, ScreenBox(quad));
            if (clip.Empty()) return;
        }
        // Children come after their parent and in list order, so a later sibling covers an earlier
        // one.
        for (GameObject* child : object.Children()) DrawTree(*child, alpha, clip, false);
    }

    std::vector<std::pair<const std::type_info*, SceneKind>> sceneKinds;

    // Works like KindCache but keeps a single answer. The tests run in order and a later match
    // replaces an earlier one, so their order matters if a type matches two of the classes.
    SceneKind SceneKindOf(BaseRenderer& renderer) {
        const std::type_info* type = &typeid(renderer);
        for (const auto& [known, kind] : sceneKinds) {
            if (known == type) return kind;
        }
        SceneKind kind = SceneKind::Other;
        if (dynamic_cast<SpriteRenderer*>(&renderer) != nullptr) kind = SceneKind::Sprite;
        if (dynamic_cast<MeshRenderer*>(&renderer) != nullptr) kind = SceneKind::Mesh;
        if (dynamic_cast<ParticleSystemRenderer*>(&renderer) != nullptr) kind = SceneKind::Particles;
        if (dynamic_cast<StripRenderer*>(&renderer) != nullptr) kind = SceneKind::Strip;
        if (dynamic_cast<SkeletonRenderer*>(&renderer) != nullptr) kind = SceneKind::Skeleton;
        sceneKinds.emplace_back(type, kind);
        return kind;
    }

    // A renderer below a canvas is placed as the canvas's elements are; any other through the main
    // camera.
    void SetSceneProjection(const GameObject& object, int width, int height) {
        // The nearest canvas above the object decides. Under a screen-space canvas the object's
        // placement is therefore read as screen pixels, not as world units.
        if (Canvas* canvas = object.GetComponentInParent<Canvas>()) {
            SetProjection(*canvas, width, height);
            return;
        }
        projection = Projection{};
        projection.width = width;
        projection.height = height;
        projection.world = true;
        projection.camera = Camera::Main();
    }

    // The rectangle [x0, x1] × [y0, y1] of an object's own space as it lies on the target.
    Quad PlaceLocal(const Affine2D& placement, float x0, float y0, float x1, float y1) const {
        // The same three-corner construction as in Place, from the object's placement in place of
        // a RectTransform. (x0, y0) becomes the quad's origin, its lower-left corner when the
        // object is upright.
        const Point p0 = projection.ToScreen(placement.Apply({x0, y0}));
        const Point px = projection.ToScreen(placement.Apply({x1, y0}));
        const Point py = projection.ToScreen(placement.Apply({x0, y1}));
        return {p0, {px.x - p0.x, px.y - p0.y}, {py.x - p0.x, py.y - p0.y}};
    }

    // White when there is no material, so that multiplying by it changes nothing. `particle` is
    // handed on to the material; DrawParticles alone passes true.
    static Color TintOf(BaseRenderer& renderer, bool particle) {
        const auto& material = renderer.SharedMaterial();
        return material != nullptr ? material->Tint(particle) : Color{1, 1, 1, 1};
    }

    static BlendMode BlendOf(BaseRenderer& renderer) {
        const auto& material = renderer.SharedMaterial();
        return material != nullptr ? material->Blend() : BlendMode::Alpha;
    }

    // Returns a reference, possibly to `fallback` itself, so the fallback has to live as long as
    // the result is used.
    static const std::shared_ptr<Texture2D>& TextureOr(BaseRenderer& renderer, const std::shared_ptr<Texture2D>& fallback) {
        const auto& material = renderer.SharedMaterial();
        return material != nullptr && material->MainTexture() != nullptr ? material->MainTexture() : fallback;
    }

    // The sprite's rectangle in its object's space, in units, about its pivot.
    static void SpriteBox(const Sprite& sprite, float& x0, float& y0, float& x1, float& y1) {
        const Rect r = sprite.GetRect();
        // A sprite without a usable scale counts 100 pixels to the unit. A picture 200 pixels wide
        // is then 2 units wide, from -1 to 1 with its pivot at 0.5.
        const float ppu = sprite.PixelsPerUnit() > 0 ? sprite.PixelsPerUnit() : 100.0f;
        const float w = r.width / ppu, h = r.height / ppu;
        x0 = -sprite.Pivot().x * w;
        y0 = -sprite.Pivot().y * h;
        x1 = x0 + w;
        y1 = y0 + h;
    }

    // The screen box of the mask a sprite renderer meets (none: whole).
    ClipRect MaskBox(const SpriteRenderer& sprite) const {
        // A mask above the sprite in the tree is preferred; if none is there or it is inactive,
        // the first active mask found in the scene is taken.
        SpriteMask* mask = sprite.GetGameObject().GetComponentInParent<SpriteMask>();
        if (mask == nullptr || !mask->IsActiveAndEnabled()) {
            mask = nullptr;
            for (SpriteMask* found : FindObjectsOfType<SpriteMask>()) {
                if (found->IsActiveAndEnabled()) {
                    mask = found;
                    break;
                }
            }
        }
        // The box has size 0 and is not marked whole. DrawSprite then draws nothing for a sprite
        // visible inside a mask, and the full picture for one visible outside.
        if (mask == nullptr || mask->GetSprite() == nullptr) return ClipRect{0, 0, 0, 0, false};
        float x0, y0, x1, y1;
        SpriteBox(*mask->GetSprite(), x0, y0, x1, y1);
        return ScreenBox(PlaceLocal(mask->GetGameObject().WorldPlacement(), x0, y0, x1, y1));
    }

    void DrawSprite(SpriteRenderer& sprite) {
        const auto& picture = sprite.GetSprite();
        if (picture == nullptr || picture->Texture() == nullptr) return;
        const Color32 color = ToColour(Multiply(sprite.GetColor(), TintOf(sprite, false)), 1);
        if (color.a == 0) return;
        float x0, y0, x1, y1;
        SpriteBox(*picture, x0, y0, x1, y1);
        const Quad quad = PlaceLocal(sprite.GetGameObject().WorldPlacement(), x0, y0, x1, y1);
        const auto& texture = picture->Texture();
        const Rect r = picture->GetRect();
        const auto tw = static_cast<float>(texture->Width()), th = static_cast<float>(texture->Height());
        float s0 = r.x / tw, s1 = (r.x + r.width) / tw;
        float t0 = (th - r.y) / th, t1 = (th - r.y - r.height) / th;
        // Swapping the texture coordinates mirrors the picture while the quad, and so its screen
        // box, stays where it is.
        if (sprite.FlipX()) std::swap(s0, s1);
        if (sprite.FlipY()) std::swap(t0, t1);
        std::vector<ClipRect> clips;
        switch (sprite.MaskInteraction()) {
            case SpriteMaskInteraction::None:
                clips.push_back(Clip{});
                break;
            case SpriteMaskInteraction::VisibleInsideMask:
                clips.push_back(MaskBox(sprite));
                break;
            case SpriteMaskInteraction::VisibleOutsideMask: {
                const ClipRect box = MaskBox(sprite);
                if (box.Empty()) {
                    clips.push_back(Clip{});
                    break;
                }
                // The target less the box: the bands above and below it, and left and right of it.
                constexpr int kFar = 1 << 24;
                // For a box at (10, 20) of 30 × 40, the bands end at y = 20, start at y = 60, and
                // between those rows end at x = 10 and start at x = 40. They do not overlap, so a
                // translucent sprite is not blended twice. The sprite is sent once for each band.
                clips.push_back({-kFar, -kFar, 2 * kFar, box.y + kFar, false});
                clips.push_back({-kFar, box.y + box.height, 2 * kFar, kFar, false});
                clips.push_back({-kFar, box.y, box.x + kFar, box.height, false});
                clips.push_back({box.x + box.width, box.y, kFar, box.height, false});
                break;
            }
        }
        for (const ClipRect& clip : clips) {
            if (clip.Empty()) continue;
            out->SetClip(clip);
            AddQuad(quad, 0, 0, 1, 1, s0, t0, s1, t1, color);
            Flush(texture);
            // Ripples get the same clip cut down to the sprite's box, so they neither leave the
            // water nor show where the mask hides it.
            DrawRipples(sprite, Intersect(clip, ScreenBox(quad)));
        }
        // DrawScene code after this one expects no leftover clip from a masked sprite.
        out->SetClip(Clip{});
    }

    // A water sprite's ripples (MaterialLooks::WaterRipples) over it, inside its box: rings about
    // their view points, their radii in view heights kept round by the view's aspect.
    void DrawRipples(const SpriteRenderer& sprite, const ClipRect& clip) {
        lookRipples.clear();
        float aspect = 0;
        const Engine::Application* app = Engine::Application::TryCurrent();
        if (!MaterialLooks::WaterRipples(sprite.PropertyBlock(), sprite.SharedMaterial().get(), app != nullptr ? app->Time() : 0.0,
                                         lookRipples, aspect) ||
            lookRipples.empty() || clip.Empty()) {
            return;
        }
        const auto width = static_cast<float>(projection.width), height = static_cast<float>(projection.height);
        // Without an aspect from the material the target's own is used, and 1 if the target has no
        // height.
        if (!(aspect > 0)) aspect = height > 0 ? width / height : 1;
        out->SetClip(clip);
        out->SetBlend(BlendMode::Alpha);
        for (const LookRipple& ripple : lookRipples) {
            // With an aspect equal to the target's this is the radius times the height: 0.1 on
            // 1920 × 1080 gives 108 pixels.
            const float radius = ripple.radius / aspect * width;   // view heights to pixels
            if (!(radius > 0)) continue;
            const Point centre{ripple.u * width, (1 - ripple.v) * height};
            // Built straight in target pixels, not through the projection, since the ripple
            // centres are fractions of the view. v counts upwards, hence the 1 - v above.
            const Quad square{{centre.x - radius, centre.y - radius}, {2 * radius, 0}, {0, 2 * radius}};
            // The square's side is the ripple's diameter, so 0.5 is the outer edge. Radius 0.1
            // with width 0.02 gives an inner edge of 0.4; a width above the radius stops at 0 and
            // fills the middle.
            const float inner = 0.5f * std::max(0.0f, 1 - ripple.width / ripple.radius);
            AddRing(square, inner, 0.5f, ToColour(Color{1, 1, 1, ripple.alpha}, 1));
        }
        Flush(nullptr);
    }

    // The square foreshortened by the object's turns about y and x, showing the side that faces
    // the camera: with two materials, material 1 at rest and material 0 once turned over.
    void DrawMesh(MeshRenderer& mesh) {
        const Vector3 turns = mesh.GetGameObject().EulerAngles();
        constexpr float kRadians = 3.14159265358979323846f / 180.0f;
        // The cosines are the shares of width and height left in view: a turn of 60 degrees about
        // y leaves 0.5, so hx is 0.25. Their signs tell which way each axis faces.
        const float across = std::cos(turns.y * kRadians), along = std::cos(turns.x * kRadians);
        // Only one of the two turns may be past the edge for the back to show. With both past it
        // the product is positive and the front faces the camera again.
        const bool turnedOver = across * along < 0;
        std::shared_ptr<Material> material = mesh.SharedMaterialAt(mesh.MaterialCount() >= 2 && !turnedOver ? 1 : 0);
        const Color tint = material != nullptr ? material->Tint(false) : Color{1, 1, 1, 1};
        const Color32 color = ToColour(tint, 1);
        if (color.a == 0) return;
        const float hx = 0.5f * std::abs(across), hy = 0.5f * std::abs(along);
        // Seen exactly edge-on, the square has no area to draw.
        if (hx <= 0 || hy <= 0) return;
        // Seen from behind, the picture is mirrored across the turn's axis; undo it.
        const bool mirrorX = across < 0, mirrorY = along < 0;
        const Quad quad = PlaceLocal(mesh.GetGameObject().WorldPlacement(), -hx, -hy, hx, hy);
        const std::shared_ptr<const Mesh>& shape = mesh.SharedMesh();
        const bool outlined = shape != nullptr && shape->Outline().size() >= 3;
        // The square, or the mesh's outline as a fan about its centre, its picture as the square's.
        const auto emit = [&](Color32 colour) {
            if (!outlined) {
                AddQuad(quad, 0, 0, 1, 1, mirrorX ? 1.0f : 0.0f, mirrorY ? 0.0f : 1.0f, mirrorX ? 0.0f : 1.0f, mirrorY ? 1.0f : 0.0f, colour);
                return;
            }
            const std::vector<Vector2>& outline = shape->Outline();
            Vector2 centre{};
            for (const Vector2& point : outline) centre = {centre.x + point.x, centre.y + point.y};
            // The mean of the outline's points serves as the hub. The fan matches the outline when
            // straight lines from there to its points stay inside the shape.
            centre = {centre.x / static_cast<float>(outline.size()), centre.y / static_cast<float>(outline.size())};
            const auto vertex = [&](Vector2 at) {
                // Outline points are fractions of the unit square, so one pair gives both the
                // place on the quad and, with y flipped, the place in the picture.
                AddVertex(quad.At(at.x, at.y), colour, mirrorX ? 1 - at.x : at.x, mirrorY ? at.y : 1 - at.y);
            };
            const int base = static_cast<int>(vertices.size());
            vertex(centre);
            for (const Vector2& point : outline) vertex(point);
            const int count = static_cast<int>(outline.size());
            // The remainder brings the last triangle back to the first outline point, closing the
            // fan.
            for (int i = 0; i < count; ++i) indices.insert(indices.end(), {base, base + 1 + i, base + 1 + (i + 1) % count});
        };
        emit(color);
        const auto& fallback = SoftTextures::Disc();
        const auto& texture = material != nullptr && material->MainTexture() != nullptr ? material->MainTexture() : fallback;
        Flush(texture);
        // A tint above 1 (a flash, a glow) adds the excess once more over the drawn picture.
        const Color excess{std::max(0.0f, tint.r - 1), std::max(0.0f, tint.g - 1), std::max(0.0f, tint.b - 1), tint.a};
        if (excess.r <= 0 && excess.g <= 0 && excess.b <= 0) return;
        out->SetBlend(BlendMode::Additive);
        emit(ToColour(excess, 1));
        Flush(texture);
        // Puts back the mode DrawSceneRenderer had set for this mesh.
        out->SetBlend(BlendOf(mesh));
    }

    void DrawParticles(ParticleSystemRenderer& renderer) {
        const ParticleSystem* system = renderer.GetGameObject().GetComponent<ParticleSystem>();
        if (system == nullptr || system->ParticleCount() == 0) return;
        const Color tint = TintOf(renderer, true);
        if (tint.a <= 0) return;
        const bool local = system->main.simulationSpace == ParticleSystemSimulationSpace::Local;
        // Positions simulated in local space move with the object. Otherwise they are taken as
        // they stand, through a default placement.
        const Affine2D placement = local ? renderer.GetGameObject().WorldPlacement() : Affine2D{};
        for (const Particle& particle : system->Particles()) {
            const Color32 color = ToColour(Multiply(system->ColorOf(particle), tint), 1);
            if (color.a == 0) continue;
            // The size is the full side of the square, so half of it goes to each side of the
            // particle's position.
            const float half = system->SizeOf(particle) / 2;
            const float x = particle.position.x, y = particle.position.y;
            AddQuad(PlaceLocal(placement, x - half, y - half, x + half, y + half), 0, 0, 1, 1, 0, 1, 1, 0, color);
        }
        // The particles share one texture, so the whole system goes out as a single draw call, or
        // as none if each of them was transparent.
        Flush(TextureOr(renderer, SoftTextures::Disc()));
    }

    void DrawStrip(StripRenderer& strip) {
        const std::vector<Vector3> points = strip.WorldPoints();
        // A band needs at least one segment; a single point has no direction.
        if (points.size() < 2) return;
        const Color tint = TintOf(strip, false);
        if (tint.a <= 0) return;
        // Places along the band (0 to 1 by length) and the points on the target.
        std::vector<float> along(points.size(), 0.0f);
        std::vector<Point> screen(points.size());
        float length = 0;
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (i > 0) {
                const float dx = points[i].x - points[i - 1].x, dy = points[i].y - points[i - 1].y;
                length += std::sqrt(dx * dx + dy * dy);
            }
            along[i] = length;
            screen[i] = projection.ToScreen({points[i].x, points[i].y});
        }
        // Points at distances 0, 3 and 10 become 0, 0.3 and 1. If all points coincide the length
        // is 0 and the places stay 0, avoiding a division by zero.
        for (float& a : along) a = length > 0 ? a / length : 0.0f;
        // Target pixels per world unit, at the band's start.
        const Point unit = projection.ToScreen({points[0].x + 1, points[0].y});
        // Found by projecting a second point one unit to the right and measuring the gap, because
        // widths are given in world units while the edges are built in pixels.
        const float pixels = std::hypot(unit.x - screen[0].x, unit.y - screen[0].y);
        // The two edges at each point, across the mean direction of its segments.
        std::vector<Point> left(points.size()), right(points.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            // At an inner point the direction runs from the previous point to the next, which
            // joins the segments without a gap. The first and last points take the direction of
            // their only segment.
            const Point& from = screen[i > 0 ? i - 1 : i];
            const Point& to = screen[i + 1 < points.size() ? i + 1 : i];
            float dx = to.x - from.x, dy = to.y - from.y;
            const float norm = std::hypot(dx, dy);
            if (norm > 0) {
                dx /= norm;
                dy /= norm;
            } else {
                // The neighbours lie on the same pixel position, so there is no direction to scale
                // to length 1; a fixed one keeps the edges finite.
                dx = 1;
                dy = 0;
            }
            const float half = strip.WidthAt(along[i]) * pixels / 2;
            // (-dy, dx) is the direction turned by a right angle. For a band running to the right,
            // dx = 1, the edges lie half a width to either side in y.
            left[i] = {screen[i].x - dy * half, screen[i].y + dx * half};
            right[i] = {screen[i].x + dy * half, screen[i].y - dx * half};
        }
        // A trail's shader may light the band (MaterialLooks::TrailLight).
        float light = 0;
        const bool lit = strip.SharedMaterial() != nullptr && MaterialLooks::TrailLight(*strip.SharedMaterial(), light);
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            // Each segment has one flat colour, taken at its middle, while its width changes
            // smoothly because neighbouring segments share their edge points.
            const float middle = (along[i] + along[i + 1]) / 2;
            const Color own = Multiply(strip.ColorAt(middle), tint);
            const Color32 color = ToColour(lit ? MaterialLooks::LitBand(own, tint, light, middle) : own, 1);
            if (color.a == 0) continue;
            const int base = static_cast<int>(vertices.size());
            // s runs across the band from 0 to 1 and t stays at 0.5, so the texture shapes the
            // band's cross-section and does not stretch along it.
            AddVertex(left[i], color, 0, 0.5f);
            AddVertex(right[i], color, 1, 0.5f);
            AddVertex(right[i + 1], color, 1, 0.5f);
            AddVertex(left[i + 1], color, 0, 0.5f);
            indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
        Flush(TextureOr(strip, SoftTextures::Band()));
    }

    // The skeleton's pose, one quad per slot in draw order: its picture (a plain rectangle without
    // one), the slot's rectangle placed by the pose in skeleton units, scaled to world units and
    // placed with the renderer's object.
    void DrawSkeleton(SkeletonRenderer& renderer) {
        const SkeletonAnimation* skeleton = renderer.skeleton;
        if (skeleton == nullptr || skeleton->Data() == nullptr) return;
        const Color tint = TintOf(renderer, false);
        if (tint.a <= 0) return;
        // Falls back to 100 pixels to the unit, as SpriteBox does.
        const float unit = renderer.pixelsPerUnit > 0 ? 1.0f / renderer.pixelsPerUnit : 0.01f;
        const Affine2D object = renderer.GetGameObject().WorldPlacement() * Affine2D::From({0, 0}, 0, {unit, unit});
        const MaterialPropertyBlock& materialBlock = renderer.PropertyBlockAt(0);
        const Material* material = renderer.SharedMaterial().get();
        for (const SkeletonSlotPose& slot : skeleton->ComputePose()) {
            const Color shaded = MaterialLooks::BlackTint(materialBlock, renderer.PropertyBlock(), material, slot.color);
            const Color32 color = ToColour(Multiply(shaded, tint), 1);
            // Skips slots that are invisible or have no area; the negated tests catch NaN as well.
            if (color.a == 0 || !(slot.width > 0) || !(slot.height > 0)) continue;
            const float hw = slot.width / 2, hh = slot.height / 2;
            const Quad quad = PlaceLocal(object * slot.placement, -hw, -hh, hw, hh);
            const std::shared_ptr<Texture2D> none;
            const std::shared_ptr<Texture2D>& texture = slot.sprite != nullptr ? slot.sprite->Texture() : none;
            float s0 = 0, s1 = 1, t0 = 1, t1 = 0;
            // Checks the size first because the lines below divide by it; an empty texture keeps
            // the full 0 to 1 range.
            if (texture != nullptr && texture->Width() > 0 && texture->Height() > 0) {
                const Rect r = slot.sprite->GetRect();
                const auto tw = static_cast<float>(texture->Width()), th = static_cast<float>(texture->Height());
                s0 = r.x / tw;
                s1 = (r.x + r.width) / tw;
                t0 = (th - r.y) / th;
                t1 = (th - r.y - r.height) / th;
            }
            AddQuad(quad, 0, 0, 1, 1, s0, t0, s1, t1, color);
            // Sent slot by slot, since the next slot may use another texture and has to lie over
            // this one.
            Flush(texture);
        }
    }

    void DrawSceneRenderer(BaseRenderer& renderer, int width, int height) {
        const SceneKind kind = SceneKindOf(renderer);
        // Types that have no drawing code here leave the target's state untouched.
        if (kind == SceneKind::Other) return;
        SetSceneProjection(renderer.GetGameObject(), width, height);
        // A canvas batch drawn just before may have left a mask's clip behind, so clip and blend
        // mode are set afresh. The methods below rely on both.
        out->SetClip(Clip{});
        out->SetBlend(BlendOf(renderer));
        switch (kind) {
            case SceneKind::Sprite:
                DrawSprite(static_cast<SpriteRenderer&>(renderer));
                break;
            case SceneKind::Mesh:
                DrawMesh(static_cast<MeshRenderer&>(renderer));
                break;
            case SceneKind::Particles:
                DrawParticles(static_cast<ParticleSystemRenderer&>(renderer));
                break;
            case SceneKind::Strip:
                DrawStrip(static_cast<StripRenderer&>(renderer));
                break;
            case SceneKind::Skeleton:
                DrawSkeleton(static_cast<SkeletonRenderer&>(renderer));
                break;
            case SceneKind::Other:
                break;
        }
        out->SetBlend(BlendMode::Alpha);
    }

    // Draws the canvases of `batches` seen through `camera` (nullptr: those the screen shows).
    void DrawBatches(const std::vector<Batch>& batches, const Camera* camera, int width, int height) {
        for (const Batch& batch : batches) {
            if (batch.renderer != nullptr) {
                // Scene renderers are drawn on the screen pass only and do not appear in the
                // cameras' textures.
                if (camera == nullptr) DrawSceneRenderer(*batch.renderer, width, height);
                continue;
            }
            const Camera* view = batch.canvas->EventCamera();
            // With a camera given, only canvases seen by that camera pass. On the screen pass,
            // canvases whose camera draws into a texture are skipped, and a canvas without a
            // camera is drawn.
            if (camera != nullptr ? view != camera : view != nullptr && view->TargetTexture() != nullptr) continue;
            GameObject& root = batch.canvas->GetGameObject();
            SetProjection(*batch.canvas, width, height);
            // The walk starts at the canvas's object, so the groups above it are gathered here.
            // DrawTree applies the object's own group itself, which is why this starts from the
            // parent and does not count that group twice.
            const float alpha = root.Parent() != nullptr ? CanvasGroup::GroupAlpha(*root.Parent()) : 1.0f;
            DrawTree(root, alpha, Clip{}, true);
        }
    }

    // The device's native bottom blocker lies over the app's drawing: an opaque rectangle along the
    // bottom edge, as high as it was made.
    void DrawBottomScreenBlocker(int frameWidth, int frameHeight) {
        if (!Services::BottomScreenBlocker::Visible()) return;
        // Limited to the frame's height: a blocker 300 high on a frame of 200 starts at 0 and not
        // above the frame.
        const float top = static_cast<float>(frameHeight - std::min(Services::BottomScreenBlocker::HeightPixels(), frameHeight));
        const float right = static_cast<float>(frameWidth);
        const float bottom = static_cast<float>(frameHeight);
        const Color32 colour{0, 0, 0, 255};
        const Vertex corners[4] = {{0, top, colour, 0, 0}, {right, top, colour, 1, 0}, {right, bottom, colour, 1, 1},
                                   {0, bottom, colour, 0, 1}};
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        // Goes straight to the target and past the shared list, so the draw call has to be counted
        // by hand.
        out->Triangles(nullptr, corners, indices);
        ++drawCalls;
    }

    // A solid quadrilateral through four corners in target pixels, in order around it.
    void SolidQuad(const Vector2 (&at)[4], Color32 colour) {
        const Vertex corners[4] = {{at[0].x, at[0].y, colour, 0, 0}, {at[1].x, at[1].y, colour, 1, 0},
                                   {at[2].x, at[2].y, colour, 1, 1}, {at[3].x, at[3].y, colour, 0, 1}};
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        out->Triangles(nullptr, corners, indices);
        ++drawCalls;
    }

    void SolidRect(const Rect& rect, Color32 colour) override {
        const float right = rect.x + rect.width;
        const float bottom = rect.y + rect.height;
        SolidQuad({{rect.x, rect.y}, {right, rect.y}, {right, bottom}, {rect.x, bottom}}, colour);
    }

    // A bar of `thickness` from one point to another.
    void SolidLine(Vector2 from, Vector2 to, float thickness, Color32 colour) override {
        const float dx = to.x - from.x;
        const float dy = to.y - from.y;
        const float length = std::sqrt(dx * dx + dy * dy);
        // Two equal points give no direction for the bar, and the division below would fail.
        if (length <= 0) return;
        // Half the thickness along the normal: from (0, 0) to (10, 0) at thickness 4 the offset is
        // (0, 2), so the bar covers y from -2 to 2.
        const float nx = -dy / length * thickness * 0.5f;
        const float ny = dx / length * thickness * 0.5f;
        SolidQuad({{from.x + nx, from.y + ny}, {to.x + nx, to.y + ny}, {to.x - nx, to.y - ny}, {from.x - nx, from.y - ny}},
                  colour);
    }

    // Text in the packaged font, centred in a box of target pixels (y down), at `size` pixels or
    // smaller where it would not fit: the labels of the native views.
    void Label(std::string_view text, const Rect& box, int size, bool bold, Color32 colour) override {
        if (Application::TryCurrent() == nullptr || box.width <= 0 || box.height <= 0) return;
        const std::shared_ptr<Font> font = Font::Default();
        if (font == nullptr) return;
        TextSettings settings;
        settings.font = font.get();
        settings.fontSize = size;
        settings.bold = bold;
        settings.richText = false;
        settings.alignment = TextAnchor::MiddleCenter;
        settings.bestFit = true;
        // The lower limit never exceeds the wanted size: a label of size 4 is fitted between 4 and
        // 4, one of size 20 between 6 and 20.
        settings.minSize = std::min(6, size);
        settings.maxSize = size;
        settings.extents = {box.width, box.height};
        const TextLayoutResult layout = LayoutText(text, settings);
        out->SetBlend(BlendMode::Alpha);
        const PlacedGlyph* first = layout.glyphs.data();
        const PlacedGlyph* end = first + layout.glyphs.size();
        while (first != end) {
            const auto& atlas = font->AtlasPage(first->size, first->bold, first->page);
            const PlacedGlyph* next = first;
            for (; next != end && next->page == first->page && next->size == first->size && next->bold == first->bold; ++next) {
                if (atlas == nullptr) continue;
                const float aw = static_cast<float>(atlas->Width());
                const float ah = static_cast<float>(atlas->Height());
                const float left = box.x + next->box.x;
                // The layout counts y up from the box's bottom. In a box at y = 100 with height
                // 40, a glyph at y = 10 and 20 high has its top at 110.
                const float top = box.y + box.height - next->box.y - next->box.height;
                const Rect& at = next->atlas;
                const int base = static_cast<int>(vertices.size());
                // Corners are written in target pixels, starting at the upper left, as the box is
                // already placed and no projection applies.
                AddVertex({left, top}, colour, at.x / aw, at.y / ah);
                AddVertex({left + next->box.width, top}, colour, (at.x + at.width) / aw, at.y / ah);
                AddVertex({left + next->box.width, top + next->box.height}, colour, (at.x + at.width) / aw, (at.y + at.height) / ah);
                AddVertex({left, top + next->box.height}, colour, at.x / aw, (at.y + at.height) / ah);
                indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
            }
            if (atlas != nullptr) {
                Flush(atlas);
            } else {
                // Keeps the shared list empty for the next caller, as in DrawText.
                vertices.clear();
                indices.clear();
            }
            first = next;
        }
    }

    // The consent form's stand-in is the form SDK's own native view: drawn with the native views,
    // not with the canvas it hangs under.
    void DrawNativeForm(int frameWidth, int frameHeight) {
        GameObject* form = Services::ConsentFormService::ShownForm();
        if (form == nullptr || !form->ActiveInHierarchy()) return;
        Canvas* canvas = form->GetComponentInParent<Canvas>();
        if (canvas == nullptr) return;
        SetProjection(*canvas, frameWidth, frameHeight);
        const float alpha = form->Parent() != nullptr ? CanvasGroup::GroupAlpha(*form->Parent()) : 1.0f;
        // Starts with the groups above the form but without a clip, so masks above it do not cut
        // it.
        DrawTree(*form, alpha, Clip{}, false);
        out->SetClip(Clip{});
    }

    void DrawNativeViews(int frameWidth, int frameHeight) {
        out = screen;
        // Must be cleared before the form is drawn, or DrawTree would turn back at the form
        // itself.
        nativeForm = nullptr;
        // The order is the stacking order: overlays lie over the blocker, and the blocker over the
        // form.
        DrawNativeForm(frameWidth, frameHeight);
        DrawBottomScreenBlocker(frameWidth, frameHeight);
        Services::ScreenOverlay::DrawAll(*this, frameWidth, frameHeight);
    }

    void DrawApplication(int frameWidth, int frameHeight, Color background) {
        drawCalls = 0;
        // Set before the batches are drawn, including those for cameras, so the form is missing
        // from their textures as well.
        nativeForm = Services::ConsentFormService::ShownForm();
        std::vector<Batch> batches;
        for (Canvas* canvas : FindObjectsOfType<Canvas>()) {
            if (!canvas->IsActiveAndEnabled()) continue;
            // A nested canvas without sorting of its own is drawn during the walk of the canvas
            // above it, so it gets no batch.
            if (!canvas->IsRootCanvas() && !canvas->OverrideSorting()) continue;
            batches.push_back({canvas, canvas->EffectiveSortingLayerValue(), canvas->EffectiveSortingOrder(), batches.size()});
        }
        for (BaseRenderer* renderer : FindObjectsOfType<BaseRenderer>()) {
            if (!renderer->IsActiveAndEnabled()) continue;
            batches.push_back({nullptr, SortingLayer::GetLayerValueFromId(renderer->SortingLayerId()), renderer->SortingOrder(),
                               batches.size(), renderer});
        }
        // The layer comes first: order 0 on layer 1 covers order 5 on layer 0. On a full tie the
        // stable sort keeps the order of collection, which puts scene renderers after, and so
        // over, canvases.
        std::stable_sort(batches.begin(), batches.end(), [](const Batch& a, const Batch& b) {
            if (a.layer != b.layer) return a.layer < b.layer;
            return a.order < b.order;
        });
        // Cameras that draw into textures first, so that the frame shows their pictures.
        for (Camera* camera : FindObjectsOfType<Camera>()) {
            if (!camera->IsActiveAndEnabled() || camera->TargetTexture() == nullptr) continue;
            RenderTexture& texture = *camera->TargetTexture();
            // Drawing is redirected for the length of this loop; `out` must go back to the screen
            // afterwards, which happens even when no camera had a texture.
            out = &cameraRaster;
            cameraRaster.Begin(texture);
            cameraRaster.Clear(ToColour(camera->BackgroundColor(), 1));
            DrawBatches(batches, camera, texture.Width(), texture.Height());
        }
        out = screen;
        out->Clear(ToColour(background, 1));
        DrawBatches(batches, nullptr, frameWidth, frameHeight);
        // Leaves the target unclipped, since the blocker and the overlays are drawn without
        // setting a clip of their own.
        out->SetClip(Clip{});
        nativeForm = nullptr;
    }
};

Renderer::Renderer(SDL_Renderer* target) : impl_(std::make_unique<Impl>(MakeSdlTarget(target))) {}

// The target is borrowed and has to outlive the renderer.
Renderer::Renderer(DrawTarget& target) : impl_(std::make_unique<Impl>(target)) {}

Renderer::~Renderer() = default;

void Renderer::DrawFrame(int width, int height, Color background) {
    impl_->DrawApplication(width, height, background);
    // Both passes share one EndFrame, called after the native views, so a frame is finished once.
    impl_->DrawNativeViews(width, height);
    impl_->out->EndFrame();
}

// Does not end the frame. The caller can work on the finished picture, as OffscreenDisplay does
// with its pass, and has to follow with DrawNativeViews, which ends it.
void Renderer::DrawApplication(int width, int height, Color background) { impl_->DrawApplication(width, height, background); }

void Renderer::DrawNativeViews(int width, int height) {
    impl_->DrawNativeViews(width, height);
    // `out` is the screen target here, because the native views' pass has just set it.
    impl_->out->EndFrame();
}

// Counts since the last DrawApplication, with cameras' textures and native views drawn since then
// included.
int Renderer::DrawCalls() const { return impl_->drawCalls; }

}  // namespace Platform::Display
