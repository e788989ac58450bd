/*
 * Fills one animation model from the event, the button and the two catalogues, then starts the
 * orb's sequence behind a short delay. The caller supplies the callback for the hit, which is
 * where the two button contexts differ.
 */
#include "game/core/effects/ExtraWordOrbFlight.h"

#include <memory>
#include <utility>

#include "game/presentation/AnimationConfig.h"
#include "game/presentation/ExtraWordAnimation.h"
#include "game/presentation/ExtraWordAnimationModel.h"
#include "game/presentation/VFXConfig.h"
#include "game/shell/events/ExtraWordFoundAnimationEvent.h"
#include "game/shell/parameters/ExtraWordsConfig.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/ui/buttons/ExtraWordsButtonController.h"
#include "platform/tween/Sequence.h"

namespace Game {
namespace {

constexpr float EXTRA_WORD_ORB_DELAY = 0.3f;

}  // namespace

void StartExtraWordOrbFlight(const ExtraWordFoundAnimationEvent& event, const ExtraWordsButtonController& button,
                             const VFXConfig& vfxConfig, const AnimationConfig& animationConfig,
                             BaseAnimationModel::Action onOrbHitSound) {
    auto model = std::make_shared<ExtraWordAnimationModel>();
    model->previewTransform = event.PreviewRectTransform;
    model->extraWordsOrb = vfxConfig.GameplayOrb();
    model->extraWordsButtonTransform = button.ViewRectTransform();
    model->extraWordsOrbMoveAnimationPreset = animationConfig.extraWordsOrbMoveAnimationPreset;
    // The burst is chosen now, at the start of the flight and not at the hit; a missing
    // configuration counts as off and gives the plain one.
    const auto config = RemoteConfigController::GetExtraWordsConfig();
    model->buttonHitParticleVFX = config != nullptr && config->IsEnabled ? vfxConfig.OrbIconHitExtraWordsProgressive()
                                                                         : vfxConfig.OrbIconHitExtraWords();
    model->extraWordButtonIconImage = button.ViewIconImage();
    model->onOrbHitSound = std::move(onOrbHitSound);
    // Prepending shifts the whole sequence, so a hit 1 second into the flight comes 1.3 seconds
    // after the start.
    ExtraWordAnimation().AnimateExtraWordAnimation(model).PrependInterval(EXTRA_WORD_ORB_DELAY);
}

}  // namespace Game
