// The two catalogues as the project context loads them from the packaged assets: every entry the
// animations name resolves to a preset or a template of its kind.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/context/ContextRegistration.h"
#include "game/animations/EffectCatalogueTemplates.h"
#include "game/animations/KoiBubbleVFXController.h"
#include "game/presentation/AnimationConfig.h"
#include "game/presentation/BackgroundGlowVFXController.h"
#include "game/presentation/MoonVFXController.h"
#include "game/presentation/OrbVFXController.h"
#include "game/presentation/VFXConfig.h"
#include "game/presentation/VFXController.h"
#include "game/tests/support/GameFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"

namespace Game {
namespace {

using Platform::Engine::GameObject;
using Tests::GameFixture;

// The project context holds both catalogues as the game's project context loads them.
class CatalogueTest : public GameFixture {
protected:
    // The order matters: AddAnimationTemplates writes into effects_, so it has to follow the
    // assignment from VFXConfig::Load, which replaces the whole object and would discard templates
    // added before it. Both configurations are filled before AddToProject hands over the
    // registration.
    CatalogueTest() {
        animations_ = AnimationConfig::Load(App().Content());
        effects_ = VFXConfig::Load(App().Content());
        AddAnimationTemplates(effects_, App().Content());
        AddToProject([this](Context& context) {
            // The context is given the addresses of the fixture's members, not of locals. The
            // configurations must therefore stay members and must not be moved elsewhere while a
            // test resolves them.
            context.Register<AnimationConfig>().FromInstance(&animations_);
            context.Register<VFXConfig>().FromInstance(&effects_);
        });
    }

    AnimationConfig animations_;
    VFXConfig effects_;
};

// The entries the animations, views and services of the presentation, the economy and the menu name.
const std::vector<std::string> PRESETS{
    "popupInAnimation", "popupOutAnimation", "defaultAppearAnimation", "portalScaleInMainAnimation",
    "portalScaleInSecondaryAnimation", "roundedButtonScaleInAnimation", "roundedButtonFadeInAnimation",
    "gameplayButtonsFadeInAnimation", "gameplayButtonsFadeOutAnimation", "emphasizedAppearAnimation",
    "secondaryAppearAnimation", "toastMessageInAnimationPreset"};
// These lists are compared as whole vectors with the names AnimationConfig reports, so order
// counts as well as content. A preset that is added, dropped or moved there needs the same change
// here, and "hintTutorialOrbLetterMovementPreset2" is an entry of its own beside the name without
// the 2.
const std::vector<std::string> CURVED{
    "hintTutorialOrbInAnimation", "hintTutorialOrbOutAnimation", "hintTutorialOrbAnimation",
    "hintAnimationOrbAppearPreset", "hintAnimationOrbMovementPreset", "extraWordsOrbMoveAnimationPreset",
    "hintTutorialOrbLetterMovementPreset", "hintTutorialOrbLetterMovementPreset2", "swipeTutorialInPreset",
    "bonusWordTutorialOrbMovementAnimationPreset", "dailyPuzzleOrbProgressAnimationPreset1",
    "dailyPuzzleCardClaimOrbAnimationPreset", "dailyPuzzleCardCollectedOrbAnimationPreset",
    "dailyPuzzleRewardOrbOutAnimationPreset", "dailyPuzzleTutorialOrbAnimationPresetIn",
    "dailyPuzzleTutorialOrbAnimationPresetOut", "botanicIntroOrbMovementPreset", "botanicOutroOrbMovementPreset"};
// The list holds instantCameraMovementPreset, whose displacement lasts 0 seconds. That is why the
// camera loop below checks presence and not a positive duration, as the other three loops do.
const std::vector<std::string> CAMERA{"cameraOwlFocusOutPreset", "cameraOwlFocusInPreset", "cameraClaimAscendPreset",
                                      "cameraClaimDescendPreset", "instantCameraMovementPreset"};
// Kept apart from PRESETS because text entries have their own type and lookup, FindTextPreset, and
// state their duration per character.
const std::vector<std::string> TEXT{"defaultTextFadeInAnimationPreset", "defaultTextFadeOutAnimationPreset",
                                    "calmTextFadeInAnimationPreset"};

// Each name is paired with the kind its template must have, in the order of VFXConfig::Entries(),
// since the test compares the two index by index. The name is also the key for Find, so its
// spelling counts to the letter: "CellHintVFXController" starts with a capital where its
// neighbours do not.
const std::vector<std::pair<std::string, VFXKind>> EFFECTS{
    {"cellRevealVFXController", VFXKind::Particles}, {"CellHintVFXController", VFXKind::Particles},
    {"buttonRevealVFXController", VFXKind::Particles}, {"buttonRippleVFXController", VFXKind::Ripple},
    {"hintButtonNotificationPulseVFXController", VFXKind::Particles},
    {"extraWordsButtonNotificationPulseVFXController", VFXKind::Particles},
    {"extraWordsButtonNotificationPulseVFXControllerProgressive", VFXKind::Particles},
    {"extraWordsButtonNotificationSinglePulseVFXController", VFXKind::Particles},
    {"extraWordsButtonNotificationSinglePulseVFXControllerProgressive", VFXKind::Particles},
    {"shuffleButtonNotificationPulseVFXController", VFXKind::Particles}, {"orbExtraWordsIconHit", VFXKind::Particles},
    {"orbExtraWordsIconHitProgressive", VFXKind::Particles}, {"moonTrailVFXController", VFXKind::Particles},
    {"scoreUpVFXController", VFXKind::Particles}, {"portalOpeningWaveVFXController", VFXKind::Particles},
    {"portalCompletionOrbAbsorbVFXController", VFXKind::Particles},
    {"portalCompletionIdleVFXController", VFXKind::Particles},
    {"portalCompletionAbsorbGlowVFXController", VFXKind::Particles}, {"orbPortalHitVFXController", VFXKind::Particles},
    {"introWavePatternVFXController", VFXKind::Particles}, {"calmerWaveVFXController", VFXKind::Particles},
    {"tapPulseVFXController", VFXKind::Particles}, {"menuButtonPulseVFXController", VFXKind::Particles},
    {"featureButtonRevealVFXController", VFXKind::Particles}, {"holderHighlightHaloVFX", VFXKind::Particles},
    {"holderHighligtStarsVFX", VFXKind::Particles}, {"holderHighligtGlowyStarsVFX", VFXKind::Particles},
    {"kintsugiPieceDissolveVFXController", VFXKind::Particles}, {"orbStoneHitVFXController", VFXKind::Particles},
    {"collectionIconHitVFXController", VFXKind::Particles}, {"cardRevealVFXController", VFXKind::Particles},
    {"cardClaimOrbTrailVFXController", VFXKind::Particles}, {"cardClaimVFXController", VFXKind::Particles},
    {"koiPondClaimGlowVFXController", VFXKind::Particles}, {"koiPondClaimTrailVFXController", VFXKind::Particles},
    {"orbLoadingVFXController", VFXKind::Orb}, {"gameplayOrbVFXController", VFXKind::Orb},
    {"gameplayHintOrbVFXController", VFXKind::Orb}, {"gameplayCoinOrbVFXController", VFXKind::Orb},
    {"scoreOrbVFXController", VFXKind::Orb}, {"maskedOrbVFXController", VFXKind::Orb}, {"glowOrbVFX", VFXKind::GlowOrb},
    {"bonusTutorialOrbVFXController", VFXKind::Orb}, {"goldOrbVFXController", VFXKind::Orb},
    {"plantOrbVFXController", VFXKind::Orb}, {"moonTrailOrbVFXController", VFXKind::Orb},
    {"dailyPuzzleRewardOrbVFXController", VFXKind::Orb}, {"cardOrbVFXController", VFXKind::CardOrb},
    {"backgroundGlowVFXController", VFXKind::BackgroundGlow}, {"backgroundClaimVFXController", VFXKind::BackgroundGlow},
    {"backgroundHorizontalGlowVFXController", VFXKind::BackgroundGlow},
    {"backgroundDailyPuzzleGlowVFXController", VFXKind::BackgroundGlow},
    {"backgroundEndgameGlowVFXController", VFXKind::BackgroundGlow},
    {"backgroundMilestoneGlowVFXController", VFXKind::BackgroundGlow}, {"moonVFXController", VFXKind::Moon},
    {"koiBubbleVFXController", VFXKind::KoiBubble}};

// Tells the kind of a template by the controller component on its root object. GetComponent
// returns null when the component is absent, so a template built for another kind gives false here
// and the test names the entry instead of crashing.
bool IsOfKind(const GameObject& root, VFXKind kind) {
    switch (kind) {
        // The strictest case: besides the controller, there must be exactly one particle system
        // and one renderer in the controller's lists. A template with the component but empty
        // lists fails, and so does one with two systems. The null check comes first because the
        // lists are read through the pointer.
        case VFXKind::Particles: {
            auto* controller = root.GetComponent<VFXController>();
            return controller != nullptr && controller->ParticleSystems().size() == 1 &&
                   controller->ParticleSystemRenderers().size() == 1;
        }
        // A ripple has the same controller type as a particle effect, but nothing is asked of its
        // lists. Merging this case with the one above would demand a particle system of it.
        case VFXKind::Ripple: return root.GetComponent<VFXController>() != nullptr;
        case VFXKind::Orb: return root.GetComponent<OrbVFXController>() != nullptr;
        case VFXKind::GlowOrb: return root.GetComponent<GlowOrbVFXController>() != nullptr;
        case VFXKind::CardOrb: return root.GetComponent<CardOrbVFXController>() != nullptr;
        case VFXKind::BackgroundGlow: return root.GetComponent<BackgroundGlowVFXController>() != nullptr;
        case VFXKind::Moon: return root.GetComponent<MoonVFXController>() != nullptr;
        case VFXKind::KoiBubble: return root.GetComponent<KoiBubbleVFXController>() != nullptr;
    }
    // Reached when the value matches none of the cases. With no default label, compilers that
    // check switches over enumerations can point out a newly added kind that has no case here;
    // until it gets one, its entries fail the test through this false.
    return false;
}

// Compares the name lists first and then looks each name up in the loaded configuration. The first
// part catches a list that has drifted, the second an entry that is listed but cannot be found or
// has no usable values.
TEST_F(CatalogueTest, EveryNamedPresetResolvesFromThePackagedAsset) {
    const auto& config = Resolve<AnimationConfig>();
    // The name lists are static and do not depend on the loaded asset. EXPECT lets the lookups
    // below run even if a list differs, so one run shows both kinds of failure.
    EXPECT_EQ(AnimationConfig::PresetNames(), PRESETS);
    EXPECT_EQ(AnimationConfig::CurvedPresetNames(), CURVED);
    EXPECT_EQ(AnimationConfig::CameraPresetNames(), CAMERA);
    EXPECT_EQ(AnimationConfig::TextPresetNames(), TEXT);
    for (const auto& name : PRESETS) {
        const AnimationPreset* preset = config.FindPreset(name);
        // ASSERT and not EXPECT, because the next line dereferences the pointer. The streamed name
        // tells which entry of the loop failed.
        ASSERT_NE(preset, nullptr) << name;
        EXPECT_GT(preset->duration, 0) << name;
    }
    for (const auto& name : CURVED) {
        const CurvedAnimationPreset* preset = config.FindCurvedPreset(name);
        ASSERT_NE(preset, nullptr) << name;
        EXPECT_GT(preset->displacementDuration, 0) << name;
        // Two keys are the least that make a curve; the last test of this suite shows that a
        // shorter one counts as none. A curved preset therefore needs a real curve on both the
        // horizontal and the vertical axis.
        EXPECT_GE(preset->horizontalPositionCurve.Length(), 2) << name;
        EXPECT_GE(preset->verticalPositionCurve.Length(), 2) << name;
    }
    for (const auto& name : CAMERA) ASSERT_NE(config.FindCameraPreset(name), nullptr) << name;
    EXPECT_TRUE(config.cameraClaimAscendPreset.displacementCurve);
    // Zero is the intended value for the instant movement, so it is pinned exactly.
    EXPECT_EQ(config.instantCameraMovementPreset.displacementDuration, 0);
    for (const auto& name : TEXT) {
        const TextAnimationPreset* preset = config.FindTextPreset(name);
        ASSERT_NE(preset, nullptr) << name;
        EXPECT_GT(preset->characterAnimationDuration, 0) << name;
    }
    // The two default text fades are told apart by targetAlpha: it tests true for the fade in and
    // false for the fade out. Swapping the two accessors would fail here although both presets
    // have a positive duration.
    EXPECT_TRUE(config.DefaultTextFadeInAnimationPreset().targetAlpha);
    EXPECT_FALSE(config.DefaultTextFadeOutAnimationPreset().targetAlpha);
    // Comparing addresses proves that the accessor returns a reference to the field itself. A
    // returned copy with equal values would not pass.
    EXPECT_EQ(&config.HintTutorialOrbInAnimationPreset(), &config.hintTutorialOrbInAnimation);
    // An unknown name is answered with null, and the next check shows that the lookup logs no
    // error for it. An unknown name in the JSON text, by contrast, is logged.
    EXPECT_EQ(config.FindPreset("noSuchPreset"), nullptr);
    EXPECT_TRUE(SdkLines(Platform::Engine::LogType::Error).empty());
}

TEST_F(CatalogueTest, EveryNamedEffectResolvesToATemplateOfItsKind) {
    const auto& config = Resolve<VFXConfig>();
    // ASSERT guards the loop, which indexes Entries() up to the length of EFFECTS. With a shorter
    // catalogue the loop would read past its end.
    ASSERT_EQ(VFXConfig::Entries().size(), EFFECTS.size());
    for (std::size_t i = 0; i < EFFECTS.size(); ++i) {
        const auto& [name, kind] = EFFECTS[i];
        EXPECT_EQ(VFXConfig::Entries()[i].name, name);
        EXPECT_EQ(VFXConfig::Entries()[i].kind, kind) << name;
        const GameObject* root = config.Find(name);
        ASSERT_NE(root, nullptr) << name;
        // The catalogue must hand out templates, from which effects are instantiated, and not live
        // objects of the scene.
        EXPECT_TRUE(root->IsTemplate()) << name;
        EXPECT_TRUE(IsOfKind(*root, kind)) << name;
    }
    // The typed accessors must return the component that sits on the entry's own root object, so
    // the pointers are compared and not just tested for null.
    EXPECT_EQ(config.GameplayOrb(), config.gameplayOrbVFXController->GetComponent<OrbVFXController>());
    EXPECT_EQ(config.IntroWavePatternVFX(), config.introWavePatternVFXController->GetComponent<VFXController>());
    EXPECT_NE(config.OrbIconHitExtraWordsProgressive(), nullptr);
    EXPECT_NE(config.PortalCompletionAbsorbGlow(), nullptr);
    EXPECT_NE(config.KoiBubbleVFXController(), nullptr);
    EXPECT_EQ(config.Find("noSuchEffect"), nullptr);
}

TEST_F(CatalogueTest, ACurveOfFewerThanTwoKeysMeansNoCurveAndUnknownNamesAreLogged) {
    // Adjacent raw strings are joined into one JSON text. The first preset has a curve of one key,
    // the second a curve of two, and the third a name the configuration does not know.
    const AnimationConfig config = AnimationConfig::FromJson(
        R"({"presets":{"popupInAnimation":{"ease":"InCubic","duration":0.5,"curve":[[0,0,1,1]]},)"
        R"("popupOutAnimation":{"ease":"Linear","duration":0.2,"curve":[[0,0,0,0],[1,1,2,2]]},)"
        R"("noSuchPreset":{"ease":"Linear","duration":1,"curve":[]}}})");
    // One key is below the minimum of two, so the curve is dropped while the ease beside it is
    // still read.
    EXPECT_FALSE(config.popupInAnimation.HasCurve());
    EXPECT_EQ(config.popupInAnimation.ease, Platform::Tween::Ease::InCubic);
    // Without a curve, EaseCurve() falls back to the named ease. InCubic is t to the third power,
    // so 0.5 gives 0.5 x 0.5 x 0.5 = 0.125.
    EXPECT_FLOAT_EQ(config.popupInAnimation.EaseCurve()(0.5f), 0.125f);
    EXPECT_TRUE(config.popupOutAnimation.HasCurve());
    EXPECT_FLOAT_EQ(config.popupOutAnimation.duration, 0.2f);
    // Entries the text leaves out keep their values.
    EXPECT_FLOAT_EQ(config.toastMessageInAnimationPreset.duration, AnimationConfig{}.toastMessageInAnimationPreset.duration);
    // ElementsAre accepts exactly this one line, so the dropped one-key curve must not be logged
    // as an error.
    EXPECT_THAT(SdkLines(Platform::Engine::LogType::Error),
                ::testing::ElementsAre("CORVANE/ANIMATION_CONFIG: Unknown preset in the animation configuration: noSuchPreset"));
}

}  // namespace
}  // namespace Game
