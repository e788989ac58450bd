/*
 * Builds the tween sequence that sends an orb from the word preview to the extra-words button and
 * flashes the button's icon on arrival. The orb is created and placed while the sequence is being
 * built, but stays inactive until the sequence runs. Start work, flight, hit and flash then follow
 * in that order. Both the sequence and the separate start entry point use one helper, so the
 * button is prepared the same way in either case.
 */
#include "game/presentation/ExtraWordAnimation.h"

#include "framework/tools/SafeListenerExtensions.h"
#include "game/presentation/OrbVFXController.h"
#include "game/presentation/PresentationTweens.h"
#include "platform/engine/BaseRenderer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

using namespace Platform::Engine;
namespace Tween = Platform::Tween;
namespace PT = PresentationTweens;

constexpr float ORB_START_ABOVE_PREVIEW = 0.5f;
constexpr float ICON_FLASH_SECONDS = 0.2f;
constexpr float ICON_RETURN_SECONDS = 0.55f;
// The orb grows from zero to this uniform scale during the flight.
constexpr float ORB_FLIGHT_SCALE = 0.35f;

void StartOnButton(const ExtraWordAnimationModel& model) {
    if (model.onStartCallback) Lanmere::Tandrel::Tools::SafeInvoke(model.onStartCallback);
    // Centring the pivot without moving the button makes later scaling or rotation act around its
    // middle.
    BaseAnimation::SetPivotPreservePosition(model.extraWordsButtonTransform, {0.5f, 0.5f});
}

}  // namespace

void ExtraWordAnimation::ExtraWordAnimationOnStartCallback() {
    if (ExtraWordAnimationModel* model = extraWordAnimationModel()) StartOnButton(*model);
}

Tween::Sequence ExtraWordAnimation::AnimateExtraWordAnimation(std::shared_ptr<ExtraWordAnimationModel> model) {
    SetModel(model);
    RectTransform* button = model->extraWordsButtonTransform;
    GameObject* buttonObject = button != nullptr ? &button->GetGameObject() : nullptr;
    RectTransform* orbRt = InstantiateOneShotVFXObject(model->extraWordsOrb, buttonObject);
    GameObject* orbObject = orbRt != nullptr ? &orbRt->GetGameObject() : nullptr;
    if (orbObject != nullptr) {
        // Inactive and at zero scale, the orb cannot show before the sequence's second callback
        // activates it.
        orbObject->SetActive(false);
        orbRt->SetLocalScale({0, 0, 0});
        if (model->previewTransform != nullptr) {
            const Vector3 preview = model->previewTransform->GetGameObject().Position();
            orbObject->SetPosition({preview.x, preview.y + ORB_START_ABOVE_PREVIEW, preview.z});
        }
        if (auto* orb = orbObject->GetComponent<OrbVFXController>()) {
            orb->SetOrbWidthTrail(ORB_TRAIL_WIDTH);
            if (MeshRenderer* core = orb->GetOrbMeshRenderer()) {
                core->GetGameObject().SetLocalScale({ORB_CORE_SCALE, ORB_CORE_SCALE, ORB_CORE_SCALE});
            }
        }
    }
    Image* icon = model->extraWordButtonIconImage;
    // Read before any flash starts, since this is the colour the icon must return to.
    const Color iconColor = icon != nullptr ? icon->GetColor() : Color{1, 1, 1, 1};
    const CurvedAnimationPreset& preset = model->extraWordsOrbMoveAnimationPreset;
    // The callbacks run later, when the orb may already be gone, so they test this reference
    // instead of keeping the raw pointer.
    ObjectRef<GameObject> orb(orbObject);

    Tween::Sequence sequence = Tween::NewSequence();
    sequence.SetEase(Tween::Ease::Linear);
    sequence.AppendCallback([model] { StartOnButton(*model); });
    sequence.AppendCallback([orb] {
        if (orb) orb.Get()->SetActive(true);
    });
    // X and Y run together with separate curves, which bends the path; both end at local zero.
    sequence.Append(PT::LocalX(orbRt, 0, preset.displacementDuration).SetEase(preset.horizontalPositionCurve.AsEase()));
    sequence.Join(PT::LocalY(orbRt, 0, preset.displacementDuration).SetEase(preset.verticalPositionCurve.AsEase()));
    sequence.Join(PT::UniformScale(orbRt, ORB_FLIGHT_SCALE, preset.scaleDuration).SetEase(preset.scaleCurve.AsEase()));
    sequence.AppendCallback([model, orb] {
        SafeRun(model->onOrbHitSound);
        if (orb) GameObject::Destroy(*orb.Get());
    });
    sequence.AppendCallback(InstantiateOneShotParticle(model->buttonHitParticleVFX, buttonObject));
    sequence.Join(PT::GraphicColor(icon, {1, 1, 1, 1}, ICON_FLASH_SECONDS).SetEase(Tween::Ease::Linear));
    // The delay lets the flash to white finish first: white at 0.2 s after the hit, original
    // colour again at 0.75 s.
    sequence.Join(PT::GraphicColor(icon, iconColor, ICON_RETURN_SECONDS).SetEase(Tween::Ease::Linear).SetDelay(ICON_FLASH_SECONDS));
    return sequence;
}

}  // namespace Game
