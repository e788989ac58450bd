#include "app/ScreenProbe.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cmath>
#include <map>
#include <set>
#include <string_view>

#include "framework/ui/SafeAreaAdjuster.h"
#include "framework/views/Viewer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/DrawnShape.h"
#include "platform/engine/ui/EventHandlers.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/Text.h"
#include "platform/runtime/Utf.h"
#include "platform/services/MediationSdk.h"

namespace Sovi {

using namespace Platform::Engine;

namespace {

// The screen points of a rectangle's corners (lower-left, upper-left, upper-right, lower-right), y up.
void ScreenCorners(const RectTransform& rect, Vector2 (&corners)[4]) {
    rect.GetWorldCorners(corners);
    Canvas* canvas = rect.GetGameObject().GetComponentInParent<Canvas>();
    if (canvas == nullptr || canvas->RootCanvas().GetRenderMode() != RenderMode::WorldSpace) return;
    for (Vector2& corner : corners) corner = RectTransformUtility::WorldToScreenPoint(canvas->RootCanvas(), {corner.x, corner.y, 0});
}

// The axis-aligned box of the rectangle on the screen, y up.
Rect ScreenBoxUp(const RectTransform& rect) {
    Vector2 corners[4];
    ScreenCorners(rect, corners);
    float left = corners[0].x, right = corners[0].x, bottom = corners[0].y, top = corners[0].y;
    for (const Vector2& c : corners) {
        left = std::min(left, c.x);
        right = std::max(right, c.x);
        bottom = std::min(bottom, c.y);
        top = std::max(top, c.y);
    }
    return {left, bottom, right - left, top - bottom};
}

// The same box counted from the top-left corner, as pictures are.
Rect FromTop(Rect up) { return {up.x, static_cast<float>(Screen::Height()) - up.y - up.height, up.width, up.height}; }

bool OnScreen(Vector2 point) {
    return point.x >= 0 && point.y >= 0 && point.x < static_cast<float>(Screen::Width()) &&
           point.y < static_cast<float>(Screen::Height());
}

bool SpansScreen(const Rect& up) {
    const float screen = static_cast<float>(Screen::Width()) * static_cast<float>(Screen::Height());
    const float left = std::max(0.0f, up.x), right = std::min(static_cast<float>(Screen::Width()), up.x + up.width);
    const float bottom = std::max(0.0f, up.y), top = std::min(static_cast<float>(Screen::Height()), up.y + up.height);
    return right > left && top > bottom && (right - left) * (top - bottom) >= 0.85f * screen;
}

// The object that takes a tap on `hit`: the first click handler above it, else the first press handler.
GameObject* TapTaker(GameObject* hit) {
    if (hit == nullptr) return nullptr;
    if (GameObject* click = EventSystem::GetEventHandler<IPointerClickHandler>(hit)) return click;
    return EventSystem::GetEventHandler<IPointerDownHandler>(hit);
}

bool IsAncestor(const GameObject& ancestor, const GameObject* object) {
    for (; object != nullptr; object = object->Parent()) {
        if (object == &ancestor) return true;
    }
    return false;
}

bool SwitchedOff(const GameObject& object) {
    bool off = false;
    object.VisitComponents([&off](Component& component) {
        if (auto* selectable = GameObject::ComponentAs<Selectable>(component)) {
            off = off || (component.IsActiveAndEnabled() && !selectable->IsInteractable());
        }
    });
    return off;
}

std::string FirstText(const GameObject& object) {
    for (Text* text : object.GetComponentsInChildren<Text>()) {
        if (text->IsActiveAndEnabled() && !text->GetText().empty()) {
            std::string label = text->GetText();
            std::replace(label.begin(), label.end(), '\n', ' ');
            return label.size() > 48 ? label.substr(0, 48) : label;
        }
    }
    return "";
}

float Alpha(const Graphic& graphic) {
    return graphic.GetColor().a * CanvasGroup::GroupAlpha(graphic.GetGameObject());
}

// The relative luminance of a colour (0..1 channels), as the web's accessibility guidelines count it.
double Luminance(double r, double g, double b) {
    auto linear = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

double Contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

double PixelLuminance(Color32 p) { return Luminance(p.r / 255.0, p.g / 255.0, p.b / 255.0); }

// Whether a texture is a plain shape: one colour, and its opaque part a single run on every row
// covering most of it (a square, a disc, a rounded panel), as opposed to a pictogram drawn in one
// colour (a cross, a ring, a bulb) or a soft glow. Worked out once per texture and version.
bool PlainShape(const Texture2D& texture) {
    static std::map<const Texture2D*, std::pair<std::uint64_t, bool>> known;
    if (!texture.OneColour()) return false;
    if (auto it = known.find(&texture); it != known.end() && it->second.first == texture.Version()) return it->second.second;
    const int w = texture.Width(), h = texture.Height();
    const int step = std::max(1, std::max(w, h) / 96);
    long opaque = 0, samples = 0;
    bool single = true;
    for (int y = 0; y < h && single; y += step) {
        int runs = 0;
        bool inside = false;
        for (int x = 0; x < w; x += step) {
            const bool on = texture.GetPixel(x, y).a > 127;
            if (on && !inside) ++runs;
            inside = on;
            opaque += on ? 1 : 0;
            ++samples;
        }
        single = runs <= 1;
    }
    const bool plain = single && samples > 0 && static_cast<double>(opaque) >= 0.6 * static_cast<double>(samples);
    known[&texture] = {texture.Version(), plain};
    return plain;
}

// A picture of its own, as opposed to a plain colour or a plain shape made in one colour.
bool HasPicture(const Image& image) {
    const auto& sprite = image.GetSprite();
    return sprite != nullptr && sprite->Texture() != nullptr && !PlainShape(*sprite->Texture());
}

// Whether the two objects are drawn by different root canvases: one is a layer over the other (the
// SDK's consent form over the game), not a part of the same screen.
bool OtherLayer(const GameObject& a, const GameObject& b) {
    Canvas* first = a.GetComponentInParent<Canvas>();
    Canvas* second = b.GetComponentInParent<Canvas>();
    return first != nullptr && second != nullptr && &first->RootCanvas() != &second->RootCanvas();
}

// The objects views are opened under: each viewer's rectangle and the safe-area frames in them.
std::set<const GameObject*> ViewHosts() {
    std::set<const GameObject*> hosts;
    for (auto* viewer : FindObjectsOfType<Lanmere::Tandrel::View::Viewer>()) {
        const GameObject& rect = viewer->rect().GetGameObject();
        hosts.insert(&rect);
        for (GameObject* child : rect.Children()) {
            if (child->GetComponent<Lanmere::Tandrel::View::SafeAreaAdjuster>() != nullptr) hosts.insert(child);
        }
    }
    return hosts;
}

// The open view the object belongs to, or nullptr for the scene's own screen.
const GameObject* ViewOf(const GameObject* object, const std::set<const GameObject*>& hosts) {
    for (; object != nullptr; object = object->Parent()) {
        if (object->Parent() != nullptr && hosts.contains(object->Parent()) && !hosts.contains(object)) return object;
    }
    return nullptr;
}

// Whether the object lies in the content of a view the player scrolls.
bool InScrollContent(const GameObject& object) {
    for (const GameObject* parent = object.Parent(); parent != nullptr; parent = parent->Parent()) {
        if (parent->GetComponent<ScrollRect>() != nullptr) return true;
    }
    return false;
}

struct Drawn {
    Rect up;           // screen box, y up
    bool picture;      // a picture or a text with letters
    const GameObject* object;
};

}  // namespace

bool FullscreenAdShown() { return Platform::Services::MediationSdk::FullscreenAdOnScreen().has_value(); }

std::string ObjectPath(const GameObject& object) {
    std::string path = object.Name();
    for (const GameObject* parent = object.Parent(); parent != nullptr; parent = parent->Parent()) {
        path = parent->Name() + "/" + path;
    }
    return path;
}

std::vector<ScreenElement> ListElements() {
    std::vector<ScreenElement> elements;
    // A full-screen ad lies over the whole app and takes every press: its close button is all
    // there is to tap.
    if (FullscreenAdShown()) {
        const Rect close = Platform::Services::MediationSdk::CloseButtonRect(Screen::Width(), Screen::Height());
        ScreenElement element;
        element.path = "FullscreenAd/CloseButton";
        element.label = "close the ad";
        element.rect = close;
        element.tap = {close.x + close.width / 2, static_cast<float>(Screen::Height()) - close.y - close.height / 2};
        elements.push_back(std::move(element));
        return elements;
    }
    EventSystem* events = EventSystem::Current();
    std::map<GameObject*, std::size_t> index;
    std::map<std::string, int> seen;
    const auto hosts = ViewHosts();
    for (Graphic* graphic : FindObjectsOfType<Graphic>()) {
        if (!graphic->IsActiveAndEnabled() || !graphic->RaycastTarget()) continue;
        GameObject& object = graphic->GetGameObject();
        RectTransform* rect = graphic->GetRectTransform();
        if (rect == nullptr || CanvasGroup::GroupAlpha(object) <= 0.0f || !CanvasGroup::GroupsBlockRaycasts(object)) continue;
        GameObject* taker = TapTaker(&object);
        if (taker == nullptr || index.contains(taker)) continue;
        if (SwitchedOff(*taker) || !CanvasGroup::GroupsAllowInteraction(*taker)) continue;
        const Rect box = ScreenBoxUp(*rect);
        if (box.width < 1 || box.height < 1) continue;
        ScreenElement element;
        element.object = taker;
        element.path = ObjectPath(*taker);
        if (const int n = seen[element.path]++; n > 0) element.path += "#" + std::to_string(n + 1);
        element.label = FirstText(*taker);
        RectTransform* own = taker->GetRectTransform();
        element.rect = FromTop(own != nullptr ? ScreenBoxUp(*own) : box);
        element.tap = {box.x + box.width / 2, box.y + box.height / 2};
        if (!OnScreen(element.tap)) {
            // A backdrop larger than the screen may have its middle beyond an edge: a player taps it
            // in the middle of the part of it that is on the screen.
            const float left = std::max(0.0f, box.x), right = std::min(static_cast<float>(Screen::Width()), box.x + box.width);
            const float bottom = std::max(0.0f, box.y), top = std::min(static_cast<float>(Screen::Height()), box.y + box.height);
            if (right - left >= 1 && top - bottom >= 1) element.tap = {(left + right) / 2, (bottom + top) / 2};
        }
        element.onScreen = OnScreen(element.tap);
        if (element.onScreen && events != nullptr && TapTaker(events->ObjectUnder(element.tap)) != taker) {
            // Its middle is covered: a point of the part of it on the screen that still takes the tap.
            GameObject* hit = events->ObjectUnder(element.tap);
            bool reached = false;
            for (int n : {4, 8}) {
                for (int i = 1; i < n && !reached; ++i) {
                    for (int j = 1; j < n && !reached; ++j) {
                        const Vector2 point{box.x + box.width * static_cast<float>(i) / static_cast<float>(n),
                                            box.y + box.height * static_cast<float>(j) / static_cast<float>(n)};
                        if (OnScreen(point) && TapTaker(events->ObjectUnder(point)) == taker) {
                            element.tap = point;
                            reached = true;
                        }
                    }
                }
            }
            if (!reached) {
                element.coveredBy = hit != nullptr ? ObjectPath(*hit) : "nothing";
                RectTransform* cover = hit != nullptr ? hit->GetRectTransform() : nullptr;
                const GameObject* coverView = ViewOf(hit, hosts);
                element.behindModal = OtherLayer(*hit, *taker) ||
                                      (coverView != ViewOf(taker, hosts) &&
                                       (coverView != nullptr || (cover != nullptr && SpansScreen(ScreenBoxUp(*cover)))));
            }
        }
        index[taker] = elements.size();
        elements.push_back(std::move(element));
    }
    return elements;
}

// Whether the object or one of its ancestors is a control (a button, a field …) that is not
// interactable.
static bool InsideInactiveControl(const GameObject& object) {
    for (const GameObject* o = &object; o != nullptr; o = o->Parent()) {
        const auto* control = o->GetComponent<Selectable>();
        if (control != nullptr && control->IsActiveAndEnabled() && !control->IsInteractable()) return true;
    }
    return false;
}

std::vector<ScreenFinding> ProbeScreen(const RenderTexture& frame, const std::vector<ScreenElement>& elements) {
    std::vector<ScreenFinding> findings;
    if (FullscreenAdShown()) return findings;   // the app lies under it
    const int width = frame.Width(), height = frame.Height();
    const float sx = static_cast<float>(width) / static_cast<float>(std::max(1, Screen::Width()));
    const float sy = static_cast<float>(height) / static_cast<float>(std::max(1, Screen::Height()));
    const float shorter = static_cast<float>(std::min(Screen::Width(), Screen::Height()));
    EventSystem* events = EventSystem::Current();

    // Behind a popup's cover: what a tap at the point reaches spans the screen and is none of the
    // object's own.
    const auto hosts = ViewHosts();
    auto behindCover = [&](const GameObject& object, Vector2 point) {
        if (events == nullptr || !OnScreen(point)) return false;
        GameObject* hit = events->ObjectUnder(point);
        if (hit == nullptr || IsAncestor(*hit, &object) || IsAncestor(object, hit)) return false;
        // A view's own tap catcher lies over its own parts: they are what it shows.
        if (OtherLayer(*hit, object)) return true;
        const GameObject* view = ViewOf(hit, hosts);
        if (view == ViewOf(&object, hosts)) return false;
        if (view != nullptr) return true;
        RectTransform* cover = hit->GetRectTransform();
        return cover != nullptr && SpansScreen(ScreenBoxUp(*cover));
    };

    // Everything visible that is drawn, for telling whether a plain shape carries anything.
    std::vector<Drawn> drawn;
    std::vector<Image*> images;
    std::vector<Text*> texts;
    for (Graphic* graphic : FindObjectsOfType<Graphic>()) {
        if (!graphic->IsActiveAndEnabled() || Alpha(*graphic) < 0.05f || graphic->GetRectTransform() == nullptr) continue;
        const Rect up = ScreenBoxUp(*graphic->GetRectTransform());
        bool picture = false;
        if (auto* image = dynamic_cast<Image*>(graphic)) {
            picture = HasPicture(*image);
            images.push_back(image);
        } else if (auto* text = dynamic_cast<Text*>(graphic)) {
            picture = !text->GetText().empty();
            texts.push_back(text);
        } else {
            picture = true;   // raw images and the rest draw pictures of their own
        }
        drawn.push_back({up, picture, &graphic->GetGameObject()});
    }

    for (Image* image : images) {
        if (HasPicture(*image) || Alpha(*image) < 0.5f) continue;
        if (DrawnShape::Marked(image->GetGameObject())) continue;   // a disc, a panel, a glow drawn on purpose
        // A plain shape turned on the screen (a diamond, a popover's arrow) is drawn so on purpose.
        Vector2 turned[4];
        ScreenCorners(*image->GetRectTransform(), turned);
        if (std::abs(turned[0].x - turned[1].x) > 1 && std::abs(turned[0].y - turned[3].y) > 1) continue;
        const Rect up = ScreenBoxUp(*image->GetRectTransform());
        const float side = std::max(up.width, up.height);
        if (up.width < 8 || up.height < 8 || side > 0.3f * shorter) continue;
        if (std::max(up.width, up.height) > 1.3f * std::min(up.width, up.height)) continue;
        const Vector2 centre{up.x + up.width / 2, up.y + up.height / 2};
        if (!OnScreen(centre) || behindCover(image->GetGameObject(), centre)) continue;
        const bool carries = std::any_of(drawn.begin(), drawn.end(), [&](const Drawn& d) {
            if (!d.picture || d.object == &image->GetGameObject()) return false;
            const float cx = d.up.x + d.up.width / 2, cy = d.up.y + d.up.height / 2;
            return cx >= up.x && cx <= up.x + up.width && cy >= up.y && cy <= up.y + up.height;
        });
        if (carries) continue;
        const Color c = image->GetColor();
        char detail[96];
        std::snprintf(detail, sizeof detail, "%s of one colour (%.2f, %.2f, %.2f), nothing drawn on it",
                      image->GetSprite() == nullptr ? "a plain rectangle" : "a shape", c.r, c.g, c.b);
        findings.push_back({"placeholder", ObjectPath(image->GetGameObject()), FromTop(up), detail});
    }

    for (Text* text : texts) {
        if (text->GetText().empty()) continue;
        const GameObject& object = text->GetGameObject();
        RectTransform* rect = text->GetRectTransform();
        Vector2 corners[4];
        ScreenCorners(*rect, corners);
        const Rect up = ScreenBoxUp(*rect);
        const TextLayoutResult& layout = text->Layout();
        const Vector2 centre{up.x + up.width / 2, up.y + up.height / 2};
        if (behindCover(object, centre)) continue;

        // Markup: a "<" followed by a letter or "/" among the characters laid out.
        std::u32string shown;
        for (const LaidOutCharacter& c : layout.characters) shown += c.c;
        for (std::size_t at = shown.find(U'<'); at != std::u32string::npos; at = shown.find(U'<', at + 1)) {
            if (at + 1 < shown.size() && (std::isalpha(static_cast<int>(shown[at + 1] < 128 ? shown[at + 1] : 0)) || shown[at + 1] == U'/')) {
                const std::size_t end = std::min(shown.size(), at + 24);
                findings.push_back({"markup", ObjectPath(object), FromTop(up),
                                    "shows \"" + Platform::Utf::ToUtf8(shown.substr(at, end - at)) + "\""});
                break;
            }
        }

        // Overflow. The rectangle's own space maps to the screen through its corners (no turn).
        const Vector2 extents{rect->GetRect().width, rect->GetRect().height};
        if (extents.x <= 0 || extents.y <= 0 || layout.glyphs.empty()) continue;
        const float kx = (corners[2].x - corners[0].x) / extents.x, ky = (corners[2].y - corners[0].y) / extents.y;
        float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
        for (const PlacedGlyph& glyph : layout.glyphs) {
            left = std::min(left, glyph.box.x);
            right = std::max(right, glyph.box.x + glyph.box.width);
            bottom = std::min(bottom, glyph.box.y);
            top = std::max(top, glyph.box.y + glyph.box.height);
        }
        const float slack = 2.0f / std::max(0.01f, std::abs(kx));
        std::string overflow;
        if (text->HorizontalOverflow() == HorizontalWrapMode::Wrap && (left < -slack || right > extents.x + slack)) {
            overflow = "runs out of its rectangle's width";
        } else if (text->VerticalOverflow() == VerticalWrapMode::Truncate && (bottom < -2 * slack || top > extents.y + 2 * slack)) {
            overflow = "runs out of its rectangle's height";
        }
        const float screenLeft = corners[0].x + left * kx, screenRight = corners[0].x + right * kx;
        const float screenBottom = corners[0].y + bottom * ky, screenTop = corners[0].y + top * ky;
        if (OnScreen(centre) && (screenLeft < -1 || screenRight > static_cast<float>(Screen::Width()) + 1 || screenBottom < -1 ||
                                 screenTop > static_cast<float>(Screen::Height()) + 1)) {
            overflow = "runs off the screen";
        }
        if (overflow.empty()) {
            const bool cut = std::any_of(layout.characters.begin(), layout.characters.end(), [](const LaidOutCharacter& c) {
                const bool blank = c.c <= U' ' || c.c == U'\u00A0' || (c.c >= U'\u2000' && c.c <= U'\u200F') ||
                                   c.c == U'\u202F' || c.c == U'\u205F' || c.c == U'\u3000' || c.c == U'\uFEFF';
                return c.glyph < 0 && !blank && c.c != U'\uFFFC';
            });
            if (cut && layout.lineCount > 0) overflow = "loses lines to its rectangle's height";
        }
        if (!overflow.empty()) {
            findings.push_back({"overflow", ObjectPath(object), FromTop(up), "\"" + FirstText(object) + "\" " + overflow});
        }

        // The label of a control that takes no taps now (a disabled button) is drawn dimmed on
        // purpose, to say so: no contrast is asked of it.
        if (InsideInactiveControl(object)) continue;

        // Contrast, measured on the frame: the ring of pixels just outside the glyphs' boxes is what
        // lies behind the text (the boxes are the glyphs' own bitmaps, whose edge rows are mostly ink
        // once a canvas scales them); its colour is laid over them at its alpha.
        if (!OnScreen(centre) || Alpha(*text) < 0.2f) continue;
        std::vector<double> behind;
        std::vector<double> all;
        double red = 0, green = 0, blue = 0;
        int glyphs = 0;
        int bx0 = width, by0 = height, bx1 = 0, by1 = 0;
        for (const PlacedGlyph& glyph : layout.glyphs) {
            if (glyph.sprite >= 0) continue;
            const float gx0 = corners[0].x + glyph.box.x * kx, gx1 = corners[0].x + (glyph.box.x + glyph.box.width) * kx;
            const float gy0 = corners[0].y + glyph.box.y * ky, gy1 = corners[0].y + (glyph.box.y + glyph.box.height) * ky;
            const int x0 = static_cast<int>(std::floor(std::min(gx0, gx1) * sx)), x1 = static_cast<int>(std::ceil(std::max(gx0, gx1) * sx));
            const int y0 = static_cast<int>(std::floor((static_cast<float>(Screen::Height()) - std::max(gy0, gy1)) * sy));
            const int y1 = static_cast<int>(std::ceil((static_cast<float>(Screen::Height()) - std::min(gy0, gy1)) * sy));
            if (x1 - x0 < 2 || y1 - y0 < 2) continue;
            bx0 = std::min(bx0, x0); by0 = std::min(by0, y0); bx1 = std::max(bx1, x1); by1 = std::max(by1, y1);
            for (int y = std::max(0, y0 - 1); y < std::min(height, y1 + 1); ++y) {
                for (int x = std::max(0, x0 - 1); x < std::min(width, x1 + 1); ++x) {
                    const double l = PixelLuminance(frame.GetPixel(x, y));
                    if (y < y0 || y >= y1 || x < x0 || x >= x1) {
                        behind.push_back(l);
                    } else {
                        all.push_back(l);
                    }
                }
            }
            const Color c = glyph.color;
            red += c.r;
            green += c.g;
            blue += c.b;
            ++glyphs;
        }
        if (glyphs == 0 || behind.size() < 8) continue;
        std::nth_element(behind.begin(), behind.begin() + behind.size() / 2, behind.end());
        const double background = behind[behind.size() / 2];
        const Color tint = text->GetColor();
        const double a = std::clamp(static_cast<double>(Alpha(*text)), 0.0, 1.0);
        const double textLuminance = Luminance(std::clamp(red / glyphs * tint.r, 0.0, 1.0),
                                               std::clamp(green / glyphs * tint.g, 0.0, 1.0),
                                               std::clamp(blue / glyphs * tint.b, 0.0, 1.0));
        // Laid over the background at its alpha, approximated on luminance.
        const double over = a * textLuminance + (1 - a) * background;
        const double nominal = Contrast(over, background);
        double ink = background;
        for (double l : all) {
            if (std::abs(l - background) > std::abs(ink - background)) ink = l;
        }
        const double drawnContrast = Contrast(ink, background);
        if (nominal < 3.0 && drawnContrast < 3.0) {
            char detail[160];
            std::snprintf(detail, sizeof detail, "contrast %.2f:1 (drawn %.2f:1) over luminance %.2f at %d,%d-%d,%d", nominal,
                          drawnContrast, background, bx0, by0, bx1, by1);
            findings.push_back({"contrast", ObjectPath(object), FromTop(up), "\"" + FirstText(object) + "\" " + detail});
        }
    }

    for (const ScreenElement& element : elements) {
        // The part of its rectangle on the screen (counted from the top-left, as the rectangle is).
        const Rect& r = element.rect;
        const float w = std::min(r.x + r.width, static_cast<float>(Screen::Width())) - std::max(r.x, 0.0f);
        const float h = std::min(r.y + r.height, static_cast<float>(Screen::Height())) - std::max(r.y, 0.0f);
        const float shown = w > 0 && h > 0 ? w * h / std::max(1.0f, r.width * r.height) : 0;
        if (element.object == nullptr) continue;   // the platform's own views
        // A strip's items scrolled out of view are reached by scrolling, not lost off the screen.
        if (InScrollContent(*element.object)) continue;
        // A backdrop over the whole screen (a fade) may be larger than it on purpose.
        if (!element.onScreen) {
            findings.push_back({"offscreen", element.path, element.rect, "its tap point lies off the screen"});
        } else if (shown < 0.9f && !element.behindModal && element.coveredBy.empty() &&
                   !SpansScreen({r.x, static_cast<float>(Screen::Height()) - r.y - r.height, r.width, r.height})) {
            char detail[64];
            std::snprintf(detail, sizeof detail, "runs off the screen (%.0f%% of it shown)", shown * 100);
            findings.push_back({"offscreen", element.path, element.rect, detail});
        } else if (!element.coveredBy.empty() && !element.behindModal) {
            findings.push_back({"covered", element.path, element.rect, "a tap reaches " + element.coveredBy});
        }
    }
    return findings;
}

std::string ScreenDigest() {
    std::string digest;
    for (Graphic* graphic : FindObjectsOfType<Graphic>()) {
        if (!graphic->IsActiveAndEnabled() || Alpha(*graphic) <= 0.01f) continue;
        digest += graphic->GetGameObject().Name();
        if (auto* image = dynamic_cast<Image*>(graphic)) {
            digest += '@' + std::to_string(reinterpret_cast<std::uintptr_t>(image->GetSprite().get()) % 1000003);
        } else if (auto* text = dynamic_cast<Text*>(graphic)) {
            digest += '=';
            for (char c : text->GetText()) digest += (c >= '0' && c <= '9') ? '#' : c;
        }
        digest += '\n';
    }
    return digest;
}

}  // namespace Sovi
