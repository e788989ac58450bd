/*
 * Builds the tween sequences that bring the wheel, its letters and the board tiles on and off the
 * screen. The instance operations that take a model store it through SetModel, read scene pointers
 * and presets from it, and hand the sequence back to the caller. AnimateDailyLettersAppear is the
 * most involved: it schedules callbacks that run PositionLettersInCircle,
 * ActivateLetterAndUpdateAngles and AnimateLetterAppearance in that order, and the last of these
 * starts the ripple. Those callbacks share the model, which they keep alive by capturing its
 * shared pointer.
 */
#include "game/presentation/BaseGameplayAnimation.h"

#include <cmath>
#include <numbers>

#include "game/presentation/BaseGameplayAnimationModel.h"
#include "game/presentation/IWheelLetter.h"
#include "game/presentation/IWheelScaler.h"
#include "game/presentation/PresentationTweens.h"
#include "game/presentation/VFXController.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

using namespace Platform::Engine;
namespace Tween = Platform::Tween;
namespace PT = PresentationTweens;

constexpr float SHUFFLE_BUTTON_DELAY = 0.4f;
constexpr float LETTER_CIRCLE_RATIO = 0.98f;
constexpr float LETTER_CIRCLE_MOVE_SECONDS = 1.35f;
constexpr float LETTER_CIRCLE_MOVE_STAGGER = 0.03f;
// Used in two ways: AnimateTileAppear starts the tile at the absolute y of -30, while
// AnimateTileDisappear adds 30 to wherever the tile stands.
constexpr float TILE_APPEAR_RISE = 30;

RectTransform* LetterRectOf(const IWheelLetter* letter) { return letter != nullptr ? letter->LetterRectTransform() : nullptr; }
Text* LetterTextOf(const IWheelLetter* letter) { return letter != nullptr ? letter->LetterText() : nullptr; }

}  // namespace

BaseGameplayAnimationModel* BaseGameplayAnimation::baseGameplayAnimationModel() const {
    // Gives null both when no model has been stored and when the stored one is of an unrelated
    // type, so callers must check the result.
    return dynamic_cast<BaseGameplayAnimationModel*>(_model.get());
}

Tween::Sequence BaseGameplayAnimation::AnimateWheelAppear(std::shared_ptr<BaseGameplayAnimationModel> model,
                                                          bool /*isTutorial*/, Action onComplete) {
    SetModel(model);
    const AnimationPreset& preset = model->appearAnimationPreset;
    Tween::Sequence sequence = Tween::NewSequence();
    preset.ApplyEase(sequence);
    Action clickEnable = model->letterClickEnable;
    // Hung on the background's own tween rather than on the sequence, so letters can be picked
    // when the fade ends at 0.9, well before the button tweens finish at 0.4 + 1.5 = 1.9.
    sequence.Append(PT::GraphicAlphaFrom(model->wheelBg, 0, 0.9f).OnComplete([clickEnable] { SafeRun(clickEnable); }));
    sequence.Join(PT::LocalScaleFrom(model->wheelRt, 0.7f, 1.5f));
    // Both button tweens start 0.4 after the wheel's: their delay counts from the wheel's start.
    auto buttonAlpha = PT::GraphicAlphaFrom(model->shuffleButtonImage, 0, 1.5f);
    sequence.Insert(SHUFFLE_BUTTON_DELAY, preset.ApplyEase(buttonAlpha));
    auto buttonScale = PT::LocalScaleFrom(model->shuffleButtonRt, 0, 1.5f);
    sequence.Insert(SHUFFLE_BUTTON_DELAY, preset.ApplyEase(buttonScale));
    sequence.OnComplete([onComplete] { SafeRun(onComplete); });
    return sequence;
}

Tween::Sequence BaseGameplayAnimation::AnimateWheelDisappear(std::shared_ptr<BaseGameplayAnimationModel> model) {
    SetModel(model);
    Tween::Sequence sequence = Tween::NewSequence();
    sequence.SetEase(Tween::Ease::InOutSine);
    sequence.Append(PT::UniformScale(model->wheelRt, 0.9f, 0.3f));
    sequence.Join(PT::GraphicAlpha(model->wheelBg, 0, 0.14f));
    sequence.Join(PT::GraphicAlpha(model->shuffleButtonImage, 0, 0.14f));
    sequence.Join(PT::UniformScale(model->shuffleButtonRt, 0.9f, 0.3f));
    // The callback is read when the sequence ends: the caller may set it after this call.
    sequence.OnComplete([model] { SafeRun(model->onCompleteCallback); });
    return sequence;
}

Tween::Sequence BaseGameplayAnimation::AnimateLetterAppear(std::shared_ptr<BaseGameplayAnimationModel> model) {
    SetModel(model);
    Tween::Sequence sequence = Tween::NewSequence();
    for (IWheelLetter* letter : model->letters) {
        // Nothing is ever appended here, so each Join lands at time 0 and all letters come in
        // together.
        sequence.Join(PT::GraphicAlphaFrom(LetterTextOf(letter), 0, 0.7f).SetEase(Tween::Ease::Linear));
        auto scale = PT::LocalScaleFrom(LetterRectOf(letter), 0.5f, 1.75f);
        sequence.Join(model->appearAnimationPreset.ApplyEase(scale));
    }
    return sequence;
}

Tween::Sequence BaseGameplayAnimation::AnimateLetterDisappear(std::shared_ptr<BaseGameplayAnimationModel> model) {
    SetModel(model);
    Tween::Sequence sequence = Tween::NewSequence();
    for (IWheelLetter* letter : model->letters) {
        sequence.Insert(0, PT::GraphicAlpha(LetterTextOf(letter), 0, 0.24f).SetEase(Tween::Ease::InOutSine));
        sequence.Insert(0, PT::UniformScale(LetterRectOf(letter), 0.9f, 0.3f).SetEase(Tween::Ease::InOutSine));
    }
    return sequence;
}

Tween::Sequence BaseGameplayAnimation::AnimateDailyLettersAppear(std::shared_ptr<BaseGameplayAnimationModel> model) {
    SetModel(model);
    Tween::Sequence sequence = Tween::NewSequence();
    sequence.Pause();
    const int n = model->letterCount;
    const float size = model->wheelScaler != nullptr ? model->wheelScaler->GetWheelSize() : 0.0f;
    // The circle widens with the letter count. With a size of 400, 5 letters give 400 x (1 -
    // 0.36992514 + 0.07306364) x 0.5, about 140.6, and 7 letters give about 146.5.
    const float radius = (size - size * (0.36992514f - 0.014612727f * static_cast<float>(n))) * 0.5f;
    // The angle between neighbours in radians, a sixth of a turn for 6 letters; a count of zero
    // gives 0 instead of dividing by zero.
    const float step = n > 0 ? 2 * std::numbers::pi_v<float> / static_cast<float>(n) : 0.0f;
    const AnimationPreset& preset = model->appearAnimationPreset;
    for (std::size_t i = 0; i < model->letters.size(); ++i) {
        IWheelLetter* letter = model->letters[i];
        Text* text = LetterTextOf(letter);
        // The colour must be read before the alpha is zeroed below, since its alpha is the value
        // the fade returns to.
        const Color color = text != nullptr ? text->GetColor() : Color{1, 1, 1, 1};
        model->_rippleAnimationColor = color;
        SetTMPAlpha(text, 0);
        // With the default index of -1 no letter matches, so every letter takes the ordinary path
        // and no move onto the circle is scheduled.
        if (static_cast<std::int32_t>(i) == model->extraLetterIndex) {
            ObjectRef<RectTransform> alive(LetterRectOf(letter));
            // Runs before the activation at 1.0 so that the extra letter, which is placed without
            // a tween, already sits in its slot when it is shown.
            sequence.InsertCallback(0.75f, [model, n, step, radius] { PositionLettersInCircle(*model, n, step, radius); });
            // The letter is a raw pointer and may be gone by the time this fires; the ObjectRef to
            // its rect is what tells, so it is tested before the letter is touched.
            sequence.InsertCallback(1.0f, [model, letter, alive] {
                if (alive) ActivateLetterAndUpdateAngles(letter, model->letters);
            });
            sequence.InsertCallback(1.25f, [model, letter, alive, color] {
                if (alive) AnimateLetterAppearance(letter, color, model);
            });
            continue;
        }
        auto alpha = PT::GraphicAlpha(text, color.a, 1.5f);
        // Join starts a tween at the position of the latest element added. With an extra letter at
        // index 2, letters 0 and 1 start at 0, and from letter 3 on they start at 1.25, where the
        // last callback was inserted.
        sequence.Join(preset.ApplyEase(alpha));
        auto scale = PT::LocalScaleFrom(LetterRectOf(letter), 0.7f, 1.5f);
        sequence.Join(preset.ApplyEase(scale));
    }
    sequence.Play();
    return sequence;
}

Tween::Sequence BaseGameplayAnimation::AnimateTileAppear(std::shared_ptr<BaseGameplayAnimationModel> model, float tileOrder,
                                                         bool letterShown, bool isTutorial) {
    SetModel(model);
    const float frame = static_cast<float>(Application::Current().DeltaTime());
    // The stagger is measured in frames. At 60 frames a second, order 6 waits 2 x (1/60 x 6) + 0.1
    // = 0.3, or 0.5 in the tutorial. The frame time is read once, at the call, so a long frame
    // stretches the wait.
    const float delay = (isTutorial ? 4.0f : 2.0f) * (frame * tileOrder) + 0.1f;
    Tween::Sequence sequence = Tween::NewSequence();
    sequence.Append(PT::GraphicAlphaFromTo(model->tileBg, 0, letterShown ? model->filledCellAlpha : model->emptyCellAlpha, 0.9f)
                        .SetEase(Tween::Ease::Linear));
    sequence.Join(PT::GraphicAlphaFromTo(model->tileText, 0, letterShown ? 1.0f : 0.0f, 0.9f).SetEase(Tween::Ease::Linear));
    RectTransform* tile = model->tileRt;
    // The resting height has to be taken before the next line moves the tile, or the rise would
    // end where it starts. The move is immediate, so the tile waits at -30 during the delay.
    const float home = tile != nullptr ? tile->AnchoredPosition().y : 0.0f;
    if (tile != nullptr) tile->SetAnchoredPosition({tile->AnchoredPosition().x, -TILE_APPEAR_RISE});
    sequence.Join(PT::AnchoredY(tile, home, 0.83f).SetEase(Tween::Ease::OutCubic));
    // Comes last because it shifts everything already in the sequence by the delay.
    sequence.PrependInterval(delay);
    return sequence;
}

Tween::Sequence BaseGameplayAnimation::AnimateTileDisappear(std::shared_ptr<BaseGameplayAnimationModel> model) {
    SetModel(model);
    Tween::Sequence sequence = Tween::NewSequence();
    sequence.Append(PT::GraphicAlpha(model->tileBg, 0, 0.25f).SetEase(Tween::Ease::InOutSine));
    sequence.Join(PT::GraphicAlpha(model->tileStroke, 0, 0.11f).SetEase(Tween::Ease::InOutSine));
    RectTransform* tile = model->tileRt;
    const float rise = tile != nullptr ? tile->AnchoredPosition().y + TILE_APPEAR_RISE : 0.0f;
    sequence.Join(PT::AnchoredY(tile, rise, 0.25f).SetEase(Tween::Ease::InOutSine));
    sequence.Join(PT::GraphicAlpha(model->tileText, 0, 0.11f).SetEase(Tween::Ease::Linear));
    // Shifts the tweens above as a block, so the whole exit lasts 0.05 + 0.25 = 0.3.
    sequence.PrependInterval(0.05f);
    return sequence;
}

void BaseGameplayAnimation::PositionLettersInCircle(const BaseGameplayAnimationModel& model, int letterCount,
                                                    float angleStep, float radius) {
    // The count may exceed the letters present, so the loop is held to the shorter of the two; the
    // angle step still follows the caller's count.
    const int n = std::min(letterCount, static_cast<int>(model.letters.size()));
    for (int i = 0; i < n; ++i) {
        RectTransform* rect = LetterRectOf(model.letters[static_cast<std::size_t>(i)]);
        // A missing letter leaves its slot empty, as each angle comes from the index and not from
        // the letters placed so far.
        if (rect == nullptr) continue;
        const float angle = static_cast<float>(i) * angleStep;
        // Sine goes to x and cosine to y, which starts the circle at the top. With 4 letters and a
        // radius of 100, letter 0 goes to (0, 98), letter 1 to (98, 0) and letter 2 to (0, -98).
        const Vector3 target{std::sin(angle) * radius * LETTER_CIRCLE_RATIO, std::cos(angle) * radius * LETTER_CIRCLE_RATIO, 0};
        if (i == model.extraLetterIndex) {
            rect->SetLocalPosition(target);
            continue;
        }
        // This tween isn't joined to the caller's sequence, so that sequence can complete while
        // letters still move: letter 5 waits 0.15 and arrives 1.5 after this call.
        auto move = PT::LocalPosition(rect, target, LETTER_CIRCLE_MOVE_SECONDS).SetDelay(static_cast<float>(i) * LETTER_CIRCLE_MOVE_STAGGER);
        model.easeInAnimationPreset.ApplyEase(move);
    }
}

void BaseGameplayAnimation::ActivateLetterAndUpdateAngles(IWheelLetter* letter, const std::vector<IWheelLetter*>& letters) {
    if (RectTransform* rect = LetterRectOf(letter)) rect->GetGameObject().SetActive(true);
    for (IWheelLetter* other : letters) {
        if (other != nullptr) other->CalculateAngleVectors();
    }
}

void BaseGameplayAnimation::AnimateLetterAppearance(IWheelLetter* letter, Color color,
                                                    const std::shared_ptr<BaseGameplayAnimationModel>& model) {
    RectTransform* rect = LetterRectOf(letter);
    PT::GraphicAlpha(LetterTextOf(letter), color.a, 0.35f).SetEase(Tween::Ease::Linear);
    PT::LocalScaleFrom(rect, 0.7f, 0.5f).SetEase(Tween::Ease::InOutSine);
    // The ripple needs a rect to find its parent and position, but the sound below plays without
    // one.
    if (rect != nullptr) AnimateDailyLetterRipple(model, rect, rect->AnchoredPosition());
    SafeRun(model->letterAppearSound);
}

Tween::Sequence BaseGameplayAnimation::AnimateDailyLetterRipple(const std::shared_ptr<BaseGameplayAnimationModel>& model,
                                                                RectTransform* transform, Vector2 anchoredPosition) {
    GameObject* parent = transform != nullptr ? transform->GetGameObject().Parent() : nullptr;
    RectTransform* ripple = InstantiateOneShotVFXObject(model->letterRippleVFX, parent);
    // Without an instance there is nothing to animate, and the caller gets an empty sequence.
    if (ripple == nullptr) return {};
    GameObject& object = ripple->GetGameObject();
    // UI siblings draw in order, so being first puts the ripple behind the letters that share its
    // parent.
    object.SetAsFirstSibling();
    ripple->SetAnchoredPosition(anchoredPosition);
    Image* image = object.GetComponent<Image>();
    std::shared_ptr<Material> material;
    if (image != nullptr) {
        image->SetColor(model->_rippleAnimationColor);
        // The ripple gets a material of its own because the border tween below writes to it;
        // tweening the image's original would show on whatever else uses it.
        material = image->GetMaterial() != nullptr ? Material::Instance(*image->GetMaterial()) : std::make_shared<Material>();
        image->SetMaterial(material);
        // Has to follow SetColor, which brings the letter colour's own alpha with it.
        SetImageAlpha(image, 0);
    }
    ripple->SetLocalScale({0.05f, 0.05f, 0.05f});
    const AnimationPreset& preset = model->appearAnimationPreset;
    Tween::Sequence sequence = Tween::NewSequence();
    auto grow = PT::UniformScale(ripple, 4, 1.65f);
    // The growth sets the length of the sequence, 0.5 + 1.65 = 2.15. The border tween ends at 2.02
    // and the fade-out at 1.55, so the object is already invisible when it is destroyed.
    sequence.Insert(0.5f, preset.ApplyEase(grow));
    sequence.Insert(0.5f, PT::GraphicAlpha(image, 0.6f, 0.3f).SetEase(Tween::Ease::Linear));
    auto border = TweenMaterialProperty(material, "_BorderWidth", 1, 0, 1.5f, Tween::Ease::Linear);
    sequence.Insert(0.52f, preset.ApplyEase(border));
    sequence.Insert(0.7f, PT::GraphicAlpha(image, 0, 0.85f));
    ObjectRef<GameObject> alive(&object);
    // The ripple may already have gone with its parent, hence the check before destroying it.
    sequence.OnComplete([alive] {
        if (alive) GameObject::Destroy(*alive.Get());
    });
    return sequence;
}

Tween::Sequence BaseGameplayAnimation::AnimateLetterReaction(VFXController* controller) {
    Tween::Sequence sequence = Tween::NewSequence();
    sequence.AppendCallback(PlayParticleSystem(controller));
    return sequence;
}

int BaseGameplayAnimation::GetLetterAppearOrder(int letterIndex, int wordLength) {
    // The tests run from the ends inwards and the first match wins, which settles short words.
    // Seven letters rank 0, 1, 2, 3, 2, 1, 0; four rank 0, 1, 1, 0, since index 2 is next to the
    // end before it is third.
    if (letterIndex == 0 || letterIndex == wordLength - 1) return 0;
    if (letterIndex == 1 || letterIndex == wordLength - 2) return 1;
    if (letterIndex == 2) return 2;
    if (letterIndex == wordLength - 3) return 2;
    return 3;
}

}  // namespace Game
