#include "game/presentation/WordPreviewAnimation.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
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
using Platform::Engine::RectTransform;
using Platform::Engine::Vector2;
using Platform::Tween::Ease;

template <class T>
Platform::Tween::Tweener Alpha(T* graphic, float to, float seconds) {
    const ObjectRef<T> alive(graphic);
    return Platform::Tween::To<float>(
        [alive] { return alive != nullptr ? alive.Get()->GetColor().a : 0.0f; },
        [alive](const float& a) {
            if (T* target = alive.Get()) {
                Color color = target->GetColor();
                color.a = a;
                target->SetColor(color);
            }
        },
        to, seconds);
}

Platform::Tween::Tweener AnchoredX(RectTransform* rect, float to, float seconds) {
    const ObjectRef<RectTransform> alive(rect);
    return Platform::Tween::To<float>(
               [alive] { return alive != nullptr ? alive.Get()->AnchoredPosition().x : 0.0f; },
               [alive](const float& x) {
                   RectTransform* target = alive.Get();
                   if (target != nullptr) target->SetAnchoredPosition({x, target->AnchoredPosition().y});
               },
               to, seconds)
        .SetEase(Ease::InOutSine);
}

// The background's own resize (tweens targeting its rectangle) would fight the animation.
void TakeOver(const WordPreviewAnimationModel& model) {
    if (model.wordPreviewRt != nullptr) Platform::Tween::KillByTarget(model.wordPreviewRt);
}

}  // namespace

Platform::Tween::Sequence WordPreviewAnimation::AnimateValidWord(const WordPreviewAnimationModel& model) {
    TakeOver(model);
    auto sequence = Platform::Tween::NewSequence();
    const ObjectRef<RectTransform> rect(model.wordPreviewRt);
    sequence.Append(Platform::Tween::Value<float>(1.0f, 1.3f, 0.2f,
                                                  [rect](const float& s) {
                                                      if (RectTransform* r = rect.Get()) r->SetLocalScale({s, s, 1});
                                                  })
                        .SetEase(Ease::InOutSine));
    if (model.wordPreviewBg != nullptr) sequence.Join(Alpha(model.wordPreviewBg, 0, 0.2f).SetEase(Ease::InOutSine));
    auto done = model.onCompleteCallback;
    sequence.AppendCallback([rect, done] {
        if (RectTransform* r = rect.Get()) r->SetLocalScale({1, 1, 1});
        if (done) done();
    });
    return sequence;
}

Platform::Tween::Sequence WordPreviewAnimation::AnimateInvalidWord(const WordPreviewAnimationModel& model) {
    auto sequence = Platform::Tween::NewSequence();
    sequence.Append(AnchoredX(model.wordPreviewParentRt, 3, 0.05f));
    sequence.Append(AnchoredX(model.wordPreviewParentRt, -5, 0.15f));
    sequence.Append(AnchoredX(model.wordPreviewParentRt, 0, 0.16f));
    auto done = model.onCompleteCallback;
    sequence.AppendCallback([done] {
        if (done) done();
    });
    return sequence;
}

Platform::Tween::Sequence WordPreviewAnimation::AnimateExtraWordPreview(const WordPreviewAnimationModel& model) {
    TakeOver(model);
    auto sequence = Platform::Tween::NewSequence();
    if (model.wordPreviewBg != nullptr) {
        const ObjectRef<Image> bg(model.wordPreviewBg);
        const Color from = model.wordPreviewBg->GetColor();
        sequence.Join(Platform::Tween::Value<float>(0.0f, 1.0f, 0.23f, [bg, from](const float& t) {
            if (Image* image = bg.Get()) {
                image->SetColor({from.r + (0 - from.r) * t, from.g + (1 - from.g) * t, from.b + (1 - from.b) * t,
                                 image->GetColor().a});
            }
        }));
        sequence.Join(Alpha(model.wordPreviewBg, 0, 0.1f));
    }
    if (model.wordPreviewRt != nullptr) {
        const ObjectRef<RectTransform> rect(model.wordPreviewRt);
        const Vector2 from = model.wordPreviewRt->SizeDelta();
        sequence.Join(Platform::Tween::Value<float>(0.0f, 1.0f, 0.18f, [rect, from](const float& t) {
            RectTransform* r = rect.Get();
            if (r != nullptr) r->SetSizeDelta({from.x + (60 - from.x) * t, from.y + (60 - from.y) * t});
        }));
    }
    if (model.wordContainer != nullptr) {
        for (GameObject* piece : model.wordContainer->Children()) {
            auto* rect = piece->GetComponent<RectTransform>();
            if (rect == nullptr) continue;
            for (auto* text : piece->GetComponentsInChildren<Platform::Engine::Text>()) {
                sequence.Join(Alpha(text, 0, 0.1f));
            }
            const ObjectRef<RectTransform> alive(rect);
            const Vector2 from = rect->AnchoredPosition();
            sequence.Join(Platform::Tween::Value<float>(0.0f, 1.0f, 0.23f, [alive, from](const float& t) {
                if (RectTransform* r = alive.Get()) r->SetAnchoredPosition({from.x * (1 - t), from.y});
            }));
        }
    }
    return sequence;
}

}  // namespace Game
