#include "game/animations/HolderAnimations.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/tools/SafeListenerExtensions.h"
#include "game/animations/AnimationRecording.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweens.h"

namespace Game {

namespace {

using Platform::Engine::Color;
using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::ObjectRef;
namespace Tween = Platform::Tween;

constexpr float HOLDER_HIGHLIGHT_AT = 0.25f;
constexpr float HOLDER_TINT_SECONDS = 0.4f;
constexpr float HOLDER_RESTORE_DELAY = 0.75f;
constexpr float HOLDER_RESTORE_SECONDS = 0.25f;
constexpr float HOLDER_HALO_TURN = -270;
constexpr float HOLDER_HALO_SECONDS = 1.5f;
constexpr Color HOLDER_TINT{1, 1, 1, 1};

// A tween of an image's colour from the one it has at the start; nothing once the image is gone.
Tween::Tweener HolderColorTo(const ObjectRef<Image>& image, Color to, float seconds) {
    return Tween::To<Color>([image] { return image ? image.Get()->GetColor() : Color{}; },
                            [image](const Color& color) {
                                if (image) image.Get()->SetColor(color);
                            },
                            to, seconds);
}

// A copy of an effect template under `parent`, inactive until the highlight lights it.
ObjectRef<GameObject> SpawnHolderEffect(const GameObject* effect, Platform::Engine::RectTransform* parent) {
    if (effect == nullptr) return {};
    GameObject& copy = GameObject::Instantiate(*effect, parent != nullptr ? &parent->GetGameObject() : nullptr);
    copy.SetActive(false);
    return ObjectRef<GameObject>(&copy);
}

int Number(const std::string& text) {
    try {
        return std::stoi(text);
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

Tween::Sequence HolderAnimations::AnimateProgress(const HolderProgressAnimationModel& model) {
    if (AnimationRecording::IsOn()) Progresses().push_back(model);
    const ObjectRef<Image> ring(model.progressImage);
    const ObjectRef<Image> icon(model.iconImage);
    const ObjectRef<Platform::Engine::CanvasGroup> group(model.checkmarkCanvasGroup);
    const Color ringColor = ring ? ring.Get()->GetColor() : HOLDER_TINT;
    const Color iconColor = icon ? icon.Get()->GetColor() : HOLDER_TINT;
    const ObjectRef<GameObject> stars = SpawnHolderEffect(model.starsVFX, model.parentTransform);
    const ObjectRef<GameObject> halo = SpawnHolderEffect(model.haloVFX, model.parentTransform);
    // The effects go when the animation ends, however it ends.
    const auto removeEffects = [stars, halo] {
        if (stars) GameObject::Destroy(*stars.Get());
        if (halo) GameObject::Destroy(*halo.Get());
    };

    Tween::Sequence sequence = Tween::NewSequence();
    // The highlight: the effects light, icon and ring turn white, the halo turns.
    sequence.InsertCallback(HOLDER_HIGHLIGHT_AT, [stars, halo] {
        if (stars) stars.Get()->SetActive(true);
        if (halo) halo.Get()->SetActive(true);
    });
    sequence.Insert(HOLDER_HIGHLIGHT_AT, HolderColorTo(icon, HOLDER_TINT, HOLDER_TINT_SECONDS).SetEase(Tween::Ease::Linear));
    sequence.Insert(HOLDER_HIGHLIGHT_AT, HolderColorTo(ring, HOLDER_TINT, HOLDER_TINT_SECONDS).SetEase(Tween::Ease::Linear));
    if (halo) {
        sequence.Insert(HOLDER_HIGHLIGHT_AT,
                        Tween::Value<float>(halo.Get()->LocalRotationZ(), HOLDER_HALO_TURN, HOLDER_HALO_SECONDS,
                                            [halo](const float& angle) {
                                                if (halo) halo.Get()->SetLocalRotationZ(angle);
                                            })
                            .SetEase(Tween::Ease::InOutSine));
    }
    // The fill after the delay; the colours come back near its end.
    sequence.Insert(model.delay, Tween::To<float>([ring] { return ring ? ring.Get()->FillAmount() : 0.0f; },
                                                  [ring](const float& fill) {
                                                      if (ring) ring.Get()->SetFillAmount(fill);
                                                  },
                                                  model.fillAmount, FILL_SECONDS));
    const float restoreAt = std::max(model.delay + HOLDER_RESTORE_DELAY, HOLDER_HIGHLIGHT_AT + HOLDER_TINT_SECONDS);
    sequence.Insert(restoreAt, HolderColorTo(ring, ringColor, HOLDER_RESTORE_SECONDS).SetEase(Tween::Ease::Linear));
    sequence.Insert(restoreAt, HolderColorTo(icon, iconColor, HOLDER_RESTORE_SECONDS).SetEase(Tween::Ease::Linear));
    sequence.AppendCallback([onComplete = model.onCompleteAction, check = model.isCheckmarkEnabled, group, removeEffects] {
        removeEffects();
        Lanmere::Tandrel::Tools::SafeInvoke(onComplete);
        if (check) AnimateCheck(group.Get());
    });
    sequence.OnKill(removeEffects);
    return sequence;
}

Tween::Sequence HolderAnimations::AnimateProgressCount(const HolderProgressCountAnimationModel& model) {
    if (AnimationRecording::IsOn()) Counts().push_back(model);
    const ObjectRef<Platform::Engine::Text> text(model.stageText);
    const std::string target = model.targetProgressString;
    const int from = Number(model.previousProgressString);
    const int to = Number(model.currentProgressString);
    Tween::Sequence sequence = Tween::NewSequence();
    sequence.Append(Tween::Value<float>(static_cast<float>(from), static_cast<float>(to), COUNT_SECONDS,
                                        [text, target](const float& value) {
                                            if (text)
                                                text.Get()->SetText(std::to_string(static_cast<int>(std::lround(value))) +
                                                                    "/" + target);
                                        }));
    sequence.AppendCallback([text, current = model.currentProgressString, target] {
        if (text) text.Get()->SetText(current + "/" + target);
    });
    return sequence;
}

Tween::Sequence HolderAnimations::AnimateCheck(Platform::Engine::CanvasGroup* group) {
    Tween::Sequence sequence = Tween::NewSequence();
    if (group == nullptr) return sequence;
    const ObjectRef<Platform::Engine::CanvasGroup> groupRef(group);
    auto* rect = group->GetGameObject().GetComponent<Platform::Engine::RectTransform>();
    const ObjectRef<Platform::Engine::RectTransform> rectRef(rect);
    group->SetAlpha(0);
    if (rect != nullptr) rect->SetLocalScale({1.3f, 1.3f, 1});
    sequence.AppendInterval(0.1f);
    sequence.Append(Tween::Value<float>(1.3f, 1.0f, 0.42f, [rectRef](const float& scale) {
                        if (rectRef) rectRef.Get()->SetLocalScale({scale, scale, 1});
                    }).SetEase(Tween::Ease::OutBack));
    sequence.Join(Tween::Value<float>(0.0f, 1.0f, 0.22f, [groupRef](const float& alpha) {
        if (groupRef) groupRef.Get()->SetAlpha(alpha);
    }));
    return sequence;
}

}  // namespace Game
