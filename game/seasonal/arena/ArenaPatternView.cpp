/*
 * Shows the arena's backdrop as three sprites: a tint, a pattern over it and a phoenix pattern on
 * top. The wanted look lives in one Part per sprite (colour and shown flag) plus a position and
 * scale, and Apply copies it to the renderers. Animations change a Part's alpha and call Apply on
 * each update, so a value set directly on a renderer is soon overwritten. Build must come first to
 * create the sprites, and OnStart then readies the pattern for a fade. Callbacks that can outlive
 * the view check `_alive` before they touch it.
 */
#include "game/seasonal/arena/ArenaPatternView.h"

#include <algorithm>
#include <memory>

#include "game/shell/sorting/CanvasOrderHelper.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Texture2D.h"
#include "platform/tween/Tweens.h"
#include "sdk/core/logging/Log.h"

namespace Game {

using Platform::Tween::Ease;
using Platform::Tween::Sequence;

namespace {

using Platform::Engine::GameObject;
using Platform::Engine::SpriteRenderer;

// A packaged picture of the arena ("Patterns/Arena"), `unitsHigh` or `unitsWide` world units across;
// a missing picture is a clear one (the tint still shows), logged once.
std::shared_ptr<Platform::Engine::Sprite> PatternPicture(const char* path, float unitsHigh, float unitsWide) {
    std::shared_ptr<Platform::Engine::Texture2D> texture;
    if (auto* application = Platform::Engine::Application::TryCurrent()) {
        if (const auto file = application->Content().Find(path, ".png")) texture = Platform::Engine::Texture2D::LoadFile(*file);
    }
    // A picture of no size counts as missing too, which also keeps the pixels-per-unit value below
    // from becoming zero.
    if (texture == nullptr || texture->Width() <= 0 || texture->Height() <= 0) {
        Lanmere::Corvane::Core::Log::Warning("ARENA", std::string("The arena picture ") + path + ".png is missing");
        texture = std::make_shared<Platform::Engine::Texture2D>(4, 4);
    }
    // One ratio serves both axes, so the picture keeps its proportions. A picture 800 pixels high
    // with `unitsHigh` 10 gets 80 pixels per unit; when `unitsHigh` is 0 the width decides, so 600
    // pixels over 6 units gives 100.
    const float pixels = unitsHigh > 0 ? static_cast<float>(texture->Height()) / unitsHigh : static_cast<float>(texture->Width()) / unitsWide;
    return Platform::Engine::Sprite::Create(texture, {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())},
                                            {0.5f, 0.5f}, pixels);
}

SpriteRenderer& PatternRenderer(GameObject& parent, const char* name, int order, std::shared_ptr<Platform::Engine::Sprite> sprite) {
    // A child is made the same kind as its parent, so a template's sprites are templates as well.
    GameObject& object = parent.IsTemplate() ? GameObject::CreateTemplate(name) : GameObject::Create(name);
    object.SetParent(&parent, false);
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.SetSortingLayerName("BackgroundEffect");
    renderer.SetSortingOrder(order);
    renderer.SetSprite(std::move(sprite));
    return renderer;
}

// The pseudo-fade's extent in world units: wider and higher than any view the camera shows.
constexpr float TINT_UNITS = 64.0f;

}  // namespace

// The copy still points at the source's objects until RemapReferences swaps them. The sequences
// and `_alive` are deliberately absent from the list: running tweens hold the source's `this` and
// must not be tied to the copy.
ArenaPatternView::ArenaPatternView(const ArenaPatternView& other)
    : viewObject(other.viewObject), patternSpriteRenderer(other.patternSpriteRenderer),
      phoenixPatternSpriteRenderer(other.phoenixPatternSpriteRenderer), pseudoFadeSpriteRenderer(other.pseudoFadeSpriteRenderer),
      pattern(other.pattern), phoenixPattern(other.phoenixPattern), pseudoFade(other.pseudoFade),
      patternPosition(other.patternPosition), localScale(other.localScale), worldScaleX(other.worldScaleX) {}

ArenaPatternView& ArenaPatternView::operator=(const ArenaPatternView& other) {
    if (this == &other) return *this;
    // The held animations are stopped before the state is copied, or their next update would write
    // their alpha over the new values.
    KillAll();
    pattern = other.pattern;
    phoenixPattern = other.phoenixPattern;
    pseudoFade = other.pseudoFade;
    patternPosition = other.patternPosition;
    localScale = other.localScale;
    worldScaleX = other.worldScaleX;
    viewObject = other.viewObject;
    patternSpriteRenderer = other.patternSpriteRenderer;
    phoenixPatternSpriteRenderer = other.phoenixPatternSpriteRenderer;
    pseudoFadeSpriteRenderer = other.pseudoFadeSpriteRenderer;
    Apply();
    return *this;
}

void ArenaPatternView::Build(GameObject& parent) {
    // The sorting layers are registered first because PatternRenderer selects one by name.
    CanvasOrderHelper::AddEngineSortingLayers();
    GameObject& view = parent.IsTemplate() ? GameObject::CreateTemplate("ArenaPattern") : GameObject::Create("ArenaPattern");
    view.SetParent(&parent, false);
    viewObject = &view;
    // The texture is pure white so that the renderer's colour alone decides the tint.
    auto white = std::make_shared<Platform::Engine::Texture2D>(4, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) white->SetPixel(x, y, Platform::Engine::Color32{255, 255, 255, 255});
    }
    // Four pixels at 4/64 = 0.0625 pixels per unit make a square 64 units wide.
    auto tint = Platform::Engine::Sprite::Create(std::move(white), {0, 0, 4, 4}, {0.5f, 0.5f}, 4.0f / TINT_UNITS);
    pseudoFadeSpriteRenderer = &PatternRenderer(view, "PseudoFade", 10, std::move(tint));
    // The pattern is sized by its height and the phoenix below by its width; the 0 marks the
    // measure that is not used.
    patternSpriteRenderer = &PatternRenderer(view, "Pattern", 11, PatternPicture(PATTERN_PICTURE, PATTERN_HEIGHT, 0));
    phoenixPatternSpriteRenderer = &PatternRenderer(view, "PhoenixPattern", 12, PatternPicture(PHOENIX_PATTERN_PICTURE, 0, PHOENIX_PATTERN_WIDTH));
    phoenixPatternSpriteRenderer->GetGameObject().SetLocalPosition({0, PHOENIX_PATTERN_Y, 0});
    Initialize();
}

// After cloning, this turns the copied pointers from the source's objects to the clone's, so that
// Apply paints the clone.
void ArenaPatternView::RemapReferences(const Platform::Engine::CloneMap& map) {
    map.Remap(viewObject);
    map.Remap(patternSpriteRenderer);
    map.Remap(phoenixPatternSpriteRenderer);
    map.Remap(pseudoFadeSpriteRenderer);
}

void ArenaPatternView::Apply() {
    if (viewObject != nullptr) viewObject->SetLocalScale(localScale);
    const auto show = [](SpriteRenderer* renderer, const Part& part) {
        if (renderer == nullptr) return;
        // Apply runs on every tween update, so the object is switched only when its state really
        // differs.
        if (renderer->GetGameObject().ActiveSelf() != part.shown) renderer->GetGameObject().SetActive(part.shown);
        renderer->SetColor(part.color);
    };
    show(pseudoFadeSpriteRenderer, pseudoFade);
    show(patternSpriteRenderer, pattern);
    show(phoenixPatternSpriteRenderer, phoenixPattern);
    if (patternSpriteRenderer != nullptr) {
        // The pattern covers the camera's view however wide it is (never narrower than its picture).
        float cover = 1;
        const auto& sprite = patternSpriteRenderer->GetSprite();
        const Platform::Engine::Camera* camera = Platform::Engine::Camera::Main();
        if (sprite != nullptr && camera != nullptr && sprite->GetRect().width > 0) {
            const float width = sprite->GetRect().width / sprite->PixelsPerUnit();
            // With an orthographic size of 5 and an aspect of 2 the view is 20 units wide, so a
            // picture 10 wide is scaled by 2. At an aspect of 0.5 the view is 5 wide and the scale
            // stays 1. It is worked out only here, so a changed view counts from the next Apply.
            cover = std::max(1.0f, camera->OrthographicSize() * 2.0f * camera->Aspect() / width);
        }
        GameObject& object = patternSpriteRenderer->GetGameObject();
        object.SetLocalPosition(patternPosition);
        object.SetLocalScale({cover, cover, 1});
    }
}

// The tween callbacks hold only weak pointers to `_alive`. Once the view is gone those have
// expired, so a late callback returns before using `this`.
ArenaPatternView::~ArenaPatternView() {
    *_alive = false;
    KillAll();
}

// Covers only the two sequences the view keeps. Sequences handed to callers and the loose tweens
// of FadePatternViewOut and ResetPseudoFade are not stopped here.
void ArenaPatternView::KillAll() {
    _phoenixPatternSequence.Kill();
    _running.Kill();
}

Platform::Tween::Tweener ArenaPatternView::Alpha(Part ArenaPatternView::*part, float to, float duration) {
    const std::weak_ptr<bool> alive = _alive;
    // The starting alpha is read when the tween is made, not when it begins to play. Callers must
    // therefore set the alpha they want to start from before calling this, even if the tween is
    // delayed.
    const float from = (this->*part).color.a;
    return Platform::Tween::Value<float>(from, to, duration, [this, part, alive](const float& a) {
        if (alive.expired()) return;
        (this->*part).color.a = a;
        Apply();
    });
}

void ArenaPatternView::Initialize() {
    pseudoFade.shown = false;
    pattern.shown = false;
    Apply();
}

// The pattern becomes active but fully clear, so nothing is seen until a fade raises its alpha.
// The tint's flag is left alone.
void ArenaPatternView::OnStart() {
    phoenixPattern.color = {1, 1, 1, 0};
    pattern.color = {1, 1, 1, 0};
    patternPosition = {0, 0, 0};
    pattern.shown = true;
    Apply();
}

void ArenaPatternView::AnimateNirvanaEntrancePattern(const std::function<void()>& onStart, float yPosition) {
    if (onStart) onStart();
    patternPosition = {0, yPosition, 0};
    pseudoFade.color = PSEUDO_FADE_COLOR;
    // Dividing by the stored world scale cancels it: a local scale of 1 under a world scale of 2
    // becomes 0.5. Setting it to 1 afterwards keeps a second call from dividing again, and the
    // check avoids a division by zero.
    if (worldScaleX != 0) localScale = {localScale.x / worldScaleX, localScale.y / worldScaleX, localScale.z / worldScaleX};
    worldScaleX = 1;
    pattern.shown = true;
    pseudoFade.shown = true;
    // Must precede the Alpha call below, which takes its starting value from here.
    pattern.color.a = 0;
    _running.Kill();
    _running = Platform::Tween::NewSequence();
    _running.Insert(0, Alpha(&ArenaPatternView::pattern, 1, 2.5f));
    _running.Insert(0, Alpha(&ArenaPatternView::pseudoFade, 1, 2.0f).SetEase(Ease::OutSine));
    Apply();
}

void ArenaPatternView::ResetNirvanaPatternMaterial() {
    localScale = {1, 1, 1};
    patternPosition = {0, 0, 0};
    // A fade still running may go on changing the alpha, but with the flags cleared Apply keeps
    // both parts hidden.
    pattern.shown = false;
    pseudoFade.shown = false;
    Apply();
}

// Raises alpha only and sets no shown flag, so parts that are hidden stay hidden;
// FadePatternViewIn is the one that also switches them on. The caller owns the returned sequence.
Sequence ArenaPatternView::AnimateFadeIn(float duration, float delay) {
    Sequence sequence = Platform::Tween::NewSequence();
    sequence.Insert(0, Alpha(&ArenaPatternView::pattern, 1, duration).SetEase(Ease::Linear).SetDelay(delay));
    sequence.Insert(0, Alpha(&ArenaPatternView::pseudoFade, PSEUDO_FADE_ARENA_COLOR.a, duration).SetEase(Ease::Linear).SetDelay(delay));
    return sequence;
}

Sequence ArenaPatternView::FadePatternViewIn(float duration, float delay) {
    // The phoenix sequence animates the same alpha as the fade built below, so it is stopped to
    // leave one writer.
    _phoenixPatternSequence.Kill();
    const std::weak_ptr<bool> alive = _alive;
    Sequence sequence = Platform::Tween::NewSequence();
    // The parts are switched on by the sequence itself, so nothing changes on screen if the caller
    // never lets it play.
    sequence.AppendCallback([this, alive] {
        if (alive.expired()) return;
        pattern.shown = phoenixPattern.shown = pseudoFade.shown = true;
        Apply();
    });
    sequence.Append(Alpha(&ArenaPatternView::pattern, 1, duration).SetEase(Ease::Linear).SetDelay(delay));
    sequence.Join(Alpha(&ArenaPatternView::pseudoFade, PSEUDO_FADE_ARENA_COLOR.a, duration).SetEase(Ease::Linear).SetDelay(delay));
    sequence.Join(Alpha(&ArenaPatternView::phoenixPattern, PHOENIX_PATTERN_ALPHA, duration).SetEase(Ease::Linear).SetDelay(delay));
    return sequence;
}

void ArenaPatternView::FadePatternViewOut(float duration, float delay) {
    _phoenixPatternSequence.Kill();
    const std::weak_ptr<bool> alive = _alive;
    // A fade of no length hides at once, with no frame in between.
    if (duration <= 0 && delay <= 0) {
        for (Part* part : {&pattern, &phoenixPattern, &pseudoFade}) {
            part->color.a = 0;
            part->shown = false;
        }
        Apply();
        return;
    }
    for (Part ArenaPatternView::*part : {&ArenaPatternView::pattern, &ArenaPatternView::phoenixPattern, &ArenaPatternView::pseudoFade}) {
        // Each part is switched off at the end of its own tween; otherwise it would stay active
        // while fully clear.
        Alpha(part, 0, duration).SetEase(Ease::Linear).SetDelay(delay).OnComplete([this, part, alive] {
            if (alive.expired()) return;
            (this->*part).shown = false;
            Apply();
        });
    }
}

void ArenaPatternView::AnimateEndGame(const std::function<void()>& soundAction) {
    patternPosition = {0, 0.8f, 0};
    phoenixPattern.shown = true;
    pseudoFade.shown = true;
    pseudoFade.color = PSEUDO_FADE_ARENA_COLOR;
    // The tint gets its arena colour but starts clear, and nothing in this method or
    // AnimatePhoenixPattern raises it. It is left ready for a later fade.
    pseudoFade.color.a = 0;
    Apply();
    AnimatePhoenixPattern(soundAction);
}

void ArenaPatternView::AnimatePhoenixPattern(const std::function<void()>& soundAction) {
    _phoenixPatternSequence.Kill();
    _phoenixPatternSequence = Platform::Tween::NewSequence();
    // The timeline is a 1 s wait, the fade from 1 s to 3 s, the sound at 3 s and a hold until 6 s.
    // The hold only lengthens the sequence and changes nothing visible.
    _phoenixPatternSequence.AppendInterval(1.0f);
    _phoenixPatternSequence.Append(Alpha(&ArenaPatternView::phoenixPattern, PHOENIX_PATTERN_ALPHA, 2.0f).SetEase(Ease::OutBack));
    // The action is copied into the callback, since the caller's reference may be gone when the
    // sound is due.
    _phoenixPatternSequence.AppendCallback([soundAction] {
        if (soundAction) soundAction();
    });
    _phoenixPatternSequence.AppendInterval(3.0f);
}

void ArenaPatternView::ResetPseudoFade() {
    const std::weak_ptr<bool> alive = _alive;
    // This tween is kept in no member, so the check in its completion is what guards against a
    // view that was destroyed meanwhile.
    Alpha(&ArenaPatternView::pseudoFade, 0, 0.5f).SetEase(Ease::OutSine).OnComplete([this, alive] {
        if (alive.expired()) return;
        pseudoFade.shown = false;
        Apply();
    });
}

}  // namespace Game
