/*
 * Builds the tween sequences that play on an event button's holder when its progress changes. Each
 * builder wraps the model's parts in ObjectRef and copies the strings and callbacks it needs
 * later, so no step reads the model after the call returns and a part that has gone is skipped.
 * The two progress builders spawn their effects first, save the current colours, insert the steps
 * at absolute times and append one closing callback that cleans up, notifies and may start the
 * check. The count builders only touch text and, for the botanic holder, two temporary copies of
 * it. While recording is on, the progress and count builders first store the model in a shared
 * static list that grows until Reset.
 */
#include "game/animations/HolderAnimations.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "framework/tools/SafeListenerExtensions.h"
#include "game/presentation/AnimationRecording.h"
#include "game/presentation/PresentationTweens.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ParticleSystem.h"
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

// Times are in seconds. The two progress builders share these values, so a change here moves both
// timelines.
constexpr float HOLDER_HIGHLIGHT_AT = 0.25f;
constexpr float HOLDER_TINT_SECONDS = 0.4f;
// Counted from the start of the fill: 0.75 + 0.25 gives 1 s, the length of FILL_SECONDS, so an
// undelayed fill and the colours' return end together.
constexpr float HOLDER_RESTORE_DELAY = 0.75f;
constexpr float HOLDER_RESTORE_SECONDS = 0.25f;
constexpr float HOLDER_HALO_TURN = -270;
constexpr float HOLDER_HALO_SECONDS = 1.5f;
// Opaque white, which also stands in as the saved colour of an absent image; that value is never
// shown, since the colour tweens skip such an image.
constexpr Color HOLDER_TINT{1, 1, 1, 1};

// A tween of an image's colour from the one it has at the start; nothing once the image is gone.
Tween::Tweener HolderColorTo(const ObjectRef<Image>& image, Color to, float seconds) {
    // The start colour is read through this getter and not passed in, so a tween inserted late in
    // a sequence goes on from whatever colour the earlier one left.
    return Tween::To<Color>([image] { return image ? image.Get()->GetColor() : Color{}; },
                            [image](const Color& color) {
                                if (image) image.Get()->SetColor(color);
                            },
                            to, seconds);
}

// A copy of an effect template under `parent`, inactive until the highlight lights it.
ObjectRef<GameObject> SpawnHolderEffect(const GameObject* effect, Platform::Engine::RectTransform* parent) {
    // An effect the model leaves out gives an empty reference, which the callers test before they
    // light, turn or destroy it.
    if (effect == nullptr) return {};
    GameObject& copy = GameObject::Instantiate(*effect, parent != nullptr ? &parent->GetGameObject() : nullptr);
    copy.SetActive(false);
    return ObjectRef<GameObject>(&copy);
}

// Reads the leading whole number of a text: "12" gives 12 and "12/20" also gives 12. An empty
// text, one that doesn't begin with a number or one too large for an int makes stoi throw, and the
// roll then counts from or to 0.
int Number(const std::string& text) {
    try {
        return std::stoi(text);
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

// Inserts the highlight, fill and colour return at absolute times, so they may overlap; only the
// closing callback depends on the sequence's length. The effects are spawned during the call
// itself, which is why both the normal end and a kill must remove them.
Tween::Sequence HolderAnimations::AnimateProgress(const HolderProgressAnimationModel& model) {
    if (AnimationRecording::IsOn()) Progresses().push_back(model);
    const ObjectRef<Image> ring(model.progressImage);
    const ObjectRef<Image> icon(model.iconImage);
    const ObjectRef<Platform::Engine::CanvasGroup> group(model.checkmarkCanvasGroup);
    // The colours are saved before any tween runs, because the highlight overwrites them and the
    // restore needs them as its goal. They are the resting colours only if no earlier highlight is
    // still holding the images white.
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
        // The start angle is read now, from the fresh copy, and not when the step begins; without
        // a halo the step is left out and the sequence may be shorter.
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
    // The restore must not start while the tint still writes the same colours, which lasts until
    // 0.25 + 0.4 = 0.65 s. With a delay of 0 the first value, 0.75 s, already wins; the bound
    // decides only for a delay below -0.1 s.
    const float restoreAt = std::max(model.delay + HOLDER_RESTORE_DELAY, HOLDER_HIGHLIGHT_AT + HOLDER_TINT_SECONDS);
    sequence.Insert(restoreAt, HolderColorTo(ring, ringColor, HOLDER_RESTORE_SECONDS).SetEase(Tween::Ease::Linear));
    sequence.Insert(restoreAt, HolderColorTo(icon, iconColor, HOLDER_RESTORE_SECONDS).SetEase(Tween::Ease::Linear));
    // Appended last, so it runs after the longest step: with a halo and a delay of 0 that is the
    // turn's end at 1.75 s, with a delay of 2 the fill's end at 3 s. The effects go before the
    // listeners are called, and the check starts a sequence of its own that the returned one does
    // not include.
    sequence.AppendCallback([onComplete = model.onCompleteAction, check = model.isCheckmarkEnabled, group, removeEffects] {
        removeEffects();
        Lanmere::Tandrel::Tools::SafeInvoke(onComplete);
        if (check) AnimateCheck(group.Get());
    });
    // A kill before the end skips the closing callback, so the same removal is hooked here. It may
    // run after that callback too; the reference tests inside it then leave nothing to do.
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
    // The last text uses the model's own string instead of the rolled number, so a current value
    // such as "05", or one that is no number, ends up shown exactly as given.
    sequence.AppendCallback([text, current = model.currentProgressString, target] {
        if (text) text.Get()->SetText(current + "/" + target);
    });
    return sequence;
}

namespace {

// An effect copied under the holder, inactive, its particle renderers on the default layer at
// `order`; its particle systems in order.
ObjectRef<GameObject> SpawnHolderHighlight(const GameObject* effect, Platform::Engine::RectTransform* parent, int order,
                                           std::vector<ObjectRef<GameObject>>* systems) {
    const ObjectRef<GameObject> copy = SpawnHolderEffect(effect, parent);
    // An absent effect leaves `systems` untouched, so the caller's list stays empty and its size
    // check drops the scale steps.
    if (!copy) return copy;
    // The copy has just been made inactive, so the search is told to include inactive objects; the
    // same holds for the particle systems below.
    for (auto* renderer : copy.Get()->GetComponentsInChildren<Platform::Engine::ParticleSystemRenderer>(true)) {
        renderer->SetSortingLayerName("Default");
        renderer->SetSortingOrder(order);
    }
    if (systems != nullptr) {
        for (auto* system : copy.Get()->GetComponentsInChildren<Platform::Engine::ParticleSystem>(true)) {
            // The object is kept and not the particle system, because the scale tweens act on the
            // object's transform.
            systems->emplace_back(&system->GetGameObject());
        }
    }
    return copy;
}

// A uniform scale tween of an effect's part from the scale it has when it starts.
Tween::Tweener PartScale(const ObjectRef<GameObject>& part, float to, float seconds) {
    // Only x is read but all three axes are written, so a part with uneven scale becomes uniform
    // at the first update. Reading at the start lets the shrink continue from the size the growth
    // reached.
    return Tween::To<float>([part] { return part ? part.Get()->LocalScale().x : 1.0f; },
                            [part](const float& scale) {
                                if (part) part.Get()->SetLocalScale({scale, scale, scale});
                            },
                            to, seconds)
        .SetEase(Tween::Ease::OutQuad);
}

}  // namespace

// Follows the same plan as HolderAnimations::AnimateProgress, but the fill waits until the halo
// has finished turning, and the halo's first two particle systems are scaled as well. The sorting
// orders put the stars above the halo.
Tween::Sequence BotanicHolderAnimation::AnimateBotanicProgress(const BotanicHolderAnimationModel& model) {
    if (AnimationRecording::IsOn()) HolderAnimations::Progresses().push_back(model);
    const ObjectRef<Image> progress(model.progressImage);
    const ObjectRef<Image> icon(model.iconImage);
    const ObjectRef<Platform::Engine::CanvasGroup> group(model.checkmarkCanvasGroup);
    const Color progressColor = progress ? progress.Get()->GetColor() : HOLDER_TINT;
    const Color iconColor = icon ? icon.Get()->GetColor() : HOLDER_TINT;
    const ObjectRef<GameObject> stars = SpawnHolderHighlight(model.starsVFX, model.parentTransform, 1, nullptr);
    std::vector<ObjectRef<GameObject>> haloParts;
    const ObjectRef<GameObject> halo = SpawnHolderHighlight(model.haloVFX, model.parentTransform, 0, &haloParts);
    const auto removeEffects = [stars, halo] {
        if (stars) GameObject::Destroy(*stars.Get());
        if (halo) GameObject::Destroy(*halo.Get());
    };

    // Every step at its own time (a joined step's delay would count from the step before it).
    constexpr float at = HOLDER_HIGHLIGHT_AT;
    // The highlight's start plus the halo's whole turn, 0.25 + 1.5. It holds even when there is no
    // halo, so the fill's timing does not depend on the effects.
    constexpr float fillAt = HOLDER_HIGHLIGHT_AT + HOLDER_HALO_SECONDS;   // 1.75 s
    Tween::Sequence sequence = Tween::NewSequence();
    // The highlight lights (the halo with the stars: spawned dark, it would turn unseen).
    sequence.InsertCallback(at, [stars, halo] {
        if (stars) stars.Get()->SetActive(true);
        if (halo) halo.Get()->SetActive(true);
    });
    sequence.Insert(at, HolderColorTo(icon, HOLDER_TINT, HOLDER_TINT_SECONDS).SetEase(Tween::Ease::Linear));
    sequence.Insert(at, HolderColorTo(progress, HOLDER_TINT, HOLDER_TINT_SECONDS).SetEase(Tween::Ease::Linear));
    if (halo) {
        sequence.Insert(at, Tween::Value<float>(halo.Get()->LocalRotationZ(), HOLDER_HALO_TURN, HOLDER_HALO_SECONDS,
                                                [halo](const float& angle) {
                                                    if (halo) halo.Get()->SetLocalRotationZ(angle);
                                                })
                                .SetEase(Tween::Ease::InOutSine));
    }
    // Both parts are addressed by index, so a halo with fewer than two particle systems only
    // turns. The first part grows from 0.25 to 1 s and shrinks from 1.05 to 1.35 s; the second
    // one's shrink begins at 0.55 s, while its growth is still running.
    if (haloParts.size() >= 2) {
        sequence.Insert(at, PartScale(haloParts[0], 2.5f, 0.75f));
        sequence.Insert(at, PartScale(haloParts[1], 2.0f, 0.75f));
        sequence.Insert(at + 0.8f, PartScale(haloParts[0], 0.5f, 0.3f));
        sequence.Insert(at + 0.3f, PartScale(haloParts[1], 0.0f, 0.3f));
    }
    // From 1.75 s: the fill after the delay, the colours back 0.75 s in.
    sequence.Insert(fillAt + model.delay, Tween::To<float>([progress] { return progress ? progress.Get()->FillAmount() : 0.0f; },
                                                         [progress](const float& fill) {
                                                             if (progress) progress.Get()->SetFillAmount(fill);
                                                         },
                                                         model.fillAmount, HolderAnimations::FILL_SECONDS)
                                           .SetEase(Tween::Ease::OutQuad));
    // These times ignore the model's delay: the colours return from 2.5 to 2.75 s even when the
    // fill starts later.
    sequence.Insert(fillAt + HOLDER_RESTORE_DELAY, HolderColorTo(progress, progressColor, HOLDER_RESTORE_SECONDS).SetEase(Tween::Ease::Linear));
    sequence.Insert(fillAt + HOLDER_RESTORE_DELAY, HolderColorTo(icon, iconColor, HOLDER_RESTORE_SECONDS).SetEase(Tween::Ease::Linear));
    // Runs at the later of the fill's end and 2.75 s, so with a delay of 0.5 at 3.25 s. As above,
    // clean-up comes first, then the listeners, then the check.
    sequence.AppendCallback([onComplete = model.onCompleteAction, check = model.isCheckmarkEnabled, group, removeEffects] {
        removeEffects();
        Lanmere::Tandrel::Tools::SafeInvoke(onComplete);
        if (check) HolderAnimations::AnimateCheck(group.Get());
    });
    sequence.OnKill(removeEffects);
    return sequence;
}

// Makes the count look as if only its number moves. The real text keeps showing the slash and
// target with its number made clear, while two copies show the old and the new number with
// everything else clear. All three keep the same characters in place, so the parts line up.
// Without a text nothing plays, though the request is still recorded.
void BotanicHolderAnimation::AnimateProgressCount(const BotanicProgressCountAnimationModel& model) {
    if (AnimationRecording::IsOn()) HolderAnimations::Counts().push_back(model);
    Platform::Engine::Text* text = model.stageText;
    if (text == nullptr) return;
    const std::string previous = model.previousProgressString;
    const std::string current = model.currentProgressString;
    const std::string target = model.targetProgressString;
    const std::string clearEnd = "</color>";
    // With previous "7" and target "20" this shows a clear "0" followed by "/20", leaving the
    // number's place free for the copy.
    text->SetText(CLEAR_TAG + Zeros(previous) + clearEnd + "/" + target);
    // Two copies on the count: the old number alone, and the new one alone, clear and 5 units lower.
    GameObject* parent = text->GetGameObject().Parent();
    // Builds a copy beside the count, under the same parent. For "7" of "20" it shows "7" and a
    // clear "/00", the reverse of what the count itself shows.
    auto copyOf = [&](const std::string& shown) {
        GameObject& copy = GameObject::Instantiate(text->GetGameObject(), parent);
        auto* copyText = copy.GetComponent<Platform::Engine::Text>();
        if (copyText != nullptr) copyText->SetText(shown + CLEAR_TAG + "/" + Zeros(target) + clearEnd);
        return ObjectRef<Platform::Engine::Text>(copyText);
    };
    const ObjectRef<Platform::Engine::Text> old = copyOf(previous);
    const ObjectRef<Platform::Engine::Text> next = copyOf(current);
    // The count's own height is the reference for both copies: the new number climbs to it from 5
    // below, and the old one leaves to 5 above.
    const float restY = text->GetRectTransform() != nullptr ? text->GetRectTransform()->AnchoredPosition().y : 0;
    if (next) {
        Color clear = next.Get()->GetColor();
        clear.a = 0;
        next.Get()->SetColor(clear);
        if (auto* rect = next.Get()->GetRectTransform()) rect->SetAnchoredPosition({rect->AnchoredPosition().x, restY - 5});
    }
    if (model.progressCountBackgroundImage != nullptr) {
        // This tween stands apart from the sequence. Its two yoyo passes of 1 s lead to white and
        // back to the colour it started from, so it is still running when the count has settled at
        // 1.5 s.
        HolderColorTo(ObjectRef<Image>(model.progressCountBackgroundImage), HOLDER_TINT, 1)
            .SetDelay(0.75f)
            .SetLoops(2, Tween::LoopType::Yoyo)
            .SetEase(Tween::Ease::OutQuad);
    }
    const ObjectRef<Platform::Engine::Text> count(text);
    Tween::Sequence sequence = Tween::NewSequence();
    // The placeholder switches to the new number's length before the copies move: going from "9"
    // to "10" it widens from one clear zero to two, so the slash already stands where the final
    // text needs it.
    sequence.InsertCallback(0.2f, [count, current, target, clearEnd] {
        if (count) count.Get()->SetText(CLEAR_TAG + Zeros(current) + clearEnd + "/" + target);
    });
    if (old) {
        // Each delay adds to the 0.2 s: the old number rises from 0.8 to 1.15 s and fades from 1
        // to 1.25 s.
        sequence.Insert(0.2f, PresentationTweens::AnchoredY(old.Get()->GetRectTransform(), restY + 5, 0.35f).SetDelay(0.6f).SetEase(Tween::Ease::OutQuad));
        sequence.Insert(0.2f, PresentationTweens::GraphicAlpha(old.Get(), 0, 0.25f).SetDelay(0.8f).SetEase(Tween::Ease::OutQuad));
    }
    if (next) {
        // The new number rises from 1.15 to 1.5 s, as the old one stops, and fades in from 1.1 to
        // 1.25 s, so the two fades cross briefly.
        sequence.Insert(0.2f, PresentationTweens::AnchoredY(next.Get()->GetRectTransform(), restY, 0.35f).SetDelay(0.95f).SetEase(Tween::Ease::OutQuad));
        sequence.Insert(0.2f, PresentationTweens::GraphicAlpha(next.Get(), 1, 0.15f).SetDelay(0.9f).SetEase(Tween::Ease::OutQuad));
    }
    // COUNT_SECONDS here is this class's 1.5 s, not the 0.5 s of HolderAnimations, and equals the
    // end of the new number's rise (0.2 + 0.95 + 0.35). The copies go in the same step that makes
    // the real number visible, so it is not drawn twice. Lengthening a step above means moving
    // this time too.
    sequence.InsertCallback(COUNT_SECONDS, [count, old, next, current, target] {
        if (old) GameObject::Destroy(old.Get()->GetGameObject());
        if (next) GameObject::Destroy(next.Get()->GetGameObject());
        if (count) count.Get()->SetText(current + "/" + target);
    });
}

// Pops the check mark in. A null group gives an empty sequence, which lets the progress animations
// call it without testing the group first.
Tween::Sequence HolderAnimations::AnimateCheck(Platform::Engine::CanvasGroup* group) {
    Tween::Sequence sequence = Tween::NewSequence();
    if (group == nullptr) return sequence;
    const ObjectRef<Platform::Engine::CanvasGroup> groupRef(group);
    auto* rect = group->GetGameObject().GetComponent<Platform::Engine::RectTransform>();
    const ObjectRef<Platform::Engine::RectTransform> rectRef(rect);
    // Set during the call and not by a tween, so the mark is already hidden and enlarged
    // throughout the 0.1 s pause.
    group->SetAlpha(0);
    if (rect != nullptr) rect->SetLocalScale({1.3f, 1.3f, 1});
    sequence.AppendInterval(0.1f);
    // Out-back overshoots its goal, so the mark dips a little below scale 1 before it settles.
    // Without a rectangle the mark only fades.
    sequence.Append(Tween::Value<float>(1.3f, 1.0f, 0.42f, [rectRef](const float& scale) {
                        if (rectRef) rectRef.Get()->SetLocalScale({scale, scale, 1});
                    }).SetEase(Tween::Ease::OutBack));
    // Joined to the scale step, so it starts after the pause as well: alpha is full at 0.32 s,
    // while the scale settles at 0.52 s.
    sequence.Join(Tween::Value<float>(0.0f, 1.0f, 0.22f, [groupRef](const float& alpha) {
        if (groupRef) groupRef.Get()->SetAlpha(alpha);
    }));
    return sequence;
}

}  // namespace Game
