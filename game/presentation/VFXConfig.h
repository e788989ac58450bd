#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/presentation/VFXLook.h"
namespace Platform::Engine {
class GameObject;
class Resources;
}  // namespace Platform::Engine

namespace Game {

class BackgroundGlowVFXController;
class CardOrbVFXController;
class GlowOrbVFXController;
class MoonVFXController;
class OrbVFXController;
class VFXController;

// The effect catalogue: the templates of the visual effects that animations spawn, by entry name,
// each a template object whose root carries an effect controller of its kind (particle effects, orbs,
// the card orb, panel glows, the moon, the koi bubble). Loaded once with the project context: the
// looks come from the packaged asset "Presentation/VFXConfig" (made by the content tools) and the
// templates are built from them; the button ripple and the koi bubble are built by their owners and
// set by the project context. Read-only from then on; the templates are not owned (the engine keeps
// templates for the process). An entry left empty is a content error, and nothing checks the
// catalogue at start.
struct VFXConfig {
    static constexpr const char* RESOURCE_PATH = "Presentation/VFXConfig";
    static constexpr const char* LOG_TAG = "VFX_CONFIG";

    const Platform::Engine::GameObject* cellRevealVFXController = nullptr;
    const Platform::Engine::GameObject* CellHintVFXController = nullptr;
    const Platform::Engine::GameObject* buttonRevealVFXController = nullptr;
    const Platform::Engine::GameObject* buttonRippleVFXController = nullptr;
    const Platform::Engine::GameObject* hintButtonNotificationPulseVFXController = nullptr;
    const Platform::Engine::GameObject* extraWordsButtonNotificationPulseVFXController = nullptr;
    const Platform::Engine::GameObject* extraWordsButtonNotificationPulseVFXControllerProgressive = nullptr;
    const Platform::Engine::GameObject* extraWordsButtonNotificationSinglePulseVFXController = nullptr;
    const Platform::Engine::GameObject* extraWordsButtonNotificationSinglePulseVFXControllerProgressive = nullptr;
    const Platform::Engine::GameObject* shuffleButtonNotificationPulseVFXController = nullptr;
    const Platform::Engine::GameObject* orbExtraWordsIconHit = nullptr;
    const Platform::Engine::GameObject* orbExtraWordsIconHitProgressive = nullptr;
    const Platform::Engine::GameObject* moonTrailVFXController = nullptr;
    const Platform::Engine::GameObject* scoreUpVFXController = nullptr;
    const Platform::Engine::GameObject* portalOpeningWaveVFXController = nullptr;
    const Platform::Engine::GameObject* portalCompletionOrbAbsorbVFXController = nullptr;
    const Platform::Engine::GameObject* portalCompletionIdleVFXController = nullptr;
    const Platform::Engine::GameObject* portalCompletionAbsorbGlowVFXController = nullptr;
    const Platform::Engine::GameObject* orbPortalHitVFXController = nullptr;
    const Platform::Engine::GameObject* introWavePatternVFXController = nullptr;
    const Platform::Engine::GameObject* calmerWaveVFXController = nullptr;
    const Platform::Engine::GameObject* tapPulseVFXController = nullptr;
    const Platform::Engine::GameObject* menuButtonPulseVFXController = nullptr;
    const Platform::Engine::GameObject* featureButtonRevealVFXController = nullptr;
    const Platform::Engine::GameObject* holderHighlightHaloVFX = nullptr;
    const Platform::Engine::GameObject* holderHighligtStarsVFX = nullptr;
    const Platform::Engine::GameObject* holderHighligtGlowyStarsVFX = nullptr;
    const Platform::Engine::GameObject* kintsugiPieceDissolveVFXController = nullptr;
    const Platform::Engine::GameObject* orbStoneHitVFXController = nullptr;
    const Platform::Engine::GameObject* collectionIconHitVFXController = nullptr;
    const Platform::Engine::GameObject* cardRevealVFXController = nullptr;
    const Platform::Engine::GameObject* cardClaimOrbTrailVFXController = nullptr;
    const Platform::Engine::GameObject* cardClaimVFXController = nullptr;
    const Platform::Engine::GameObject* koiPondClaimGlowVFXController = nullptr;
    const Platform::Engine::GameObject* koiPondClaimTrailVFXController = nullptr;
    const Platform::Engine::GameObject* orbLoadingVFXController = nullptr;
    const Platform::Engine::GameObject* gameplayOrbVFXController = nullptr;
    const Platform::Engine::GameObject* gameplayHintOrbVFXController = nullptr;
    const Platform::Engine::GameObject* gameplayCoinOrbVFXController = nullptr;
    const Platform::Engine::GameObject* scoreOrbVFXController = nullptr;
    const Platform::Engine::GameObject* maskedOrbVFXController = nullptr;
    const Platform::Engine::GameObject* glowOrbVFX = nullptr;
    const Platform::Engine::GameObject* bonusTutorialOrbVFXController = nullptr;
    const Platform::Engine::GameObject* goldOrbVFXController = nullptr;
    const Platform::Engine::GameObject* plantOrbVFXController = nullptr;
    const Platform::Engine::GameObject* moonTrailOrbVFXController = nullptr;
    const Platform::Engine::GameObject* dailyPuzzleRewardOrbVFXController = nullptr;
    const Platform::Engine::GameObject* cardOrbVFXController = nullptr;
    const Platform::Engine::GameObject* backgroundGlowVFXController = nullptr;
    const Platform::Engine::GameObject* backgroundClaimVFXController = nullptr;
    const Platform::Engine::GameObject* backgroundHorizontalGlowVFXController = nullptr;
    const Platform::Engine::GameObject* backgroundDailyPuzzleGlowVFXController = nullptr;
    const Platform::Engine::GameObject* backgroundEndgameGlowVFXController = nullptr;
    const Platform::Engine::GameObject* backgroundMilestoneGlowVFXController = nullptr;
    const Platform::Engine::GameObject* moonVFXController = nullptr;
    const Platform::Engine::GameObject* koiBubbleVFXController = nullptr;

    ::Game::VFXController* CellRevealVFX() const;
    ::Game::VFXController* CellHintVFX() const;
    ::Game::VFXController* ButtonRevealVFX() const;
    ::Game::VFXController* ButtonRippleVFX() const;
    ::Game::VFXController* HintButtonNotificationPulseVFX() const;
    ::Game::VFXController* ExtraWordsButtonNotificationPulseVFX() const;
    ::Game::VFXController* ExtraWordsButtonNotificationPulseVFXProgressive() const;
    ::Game::VFXController* ExtraWordsButtonNotificationSinglePulseVFXController() const;
    ::Game::VFXController* ExtraWordsButtonNotificationSinglePulseVFXControllerProgressive() const;
    ::Game::VFXController* ShuffleButtonNotificationPulseVFX() const;
    ::Game::VFXController* OrbIconHitExtraWords() const;
    ::Game::VFXController* OrbIconHitExtraWordsProgressive() const;
    ::Game::VFXController* MoonTrailVFXController() const;
    ::Game::VFXController* ScoreUpVFXController() const;
    ::Game::VFXController* PortalOpeningWaveVFX() const;
    ::Game::VFXController* PortalCompletionOrbAbsorbVFX() const;
    ::Game::VFXController* PortalCompletionIdleVFX() const;
    ::Game::VFXController* PortalCompletionAbsorbGlow() const;
    ::Game::VFXController* OrbPortalHitVFX() const;
    ::Game::VFXController* IntroWavePatternVFX() const;
    ::Game::VFXController* CalmerWaveVFX() const;
    ::Game::VFXController* TapPulseVFX() const;
    ::Game::VFXController* MenuButtonPulseVFXController() const;
    ::Game::VFXController* FeatureButtonRevealVFX() const;
    ::Game::VFXController* HolderHighlightHaloVFX() const;
    ::Game::VFXController* HolderHighligtStarsVFX() const;
    ::Game::VFXController* HolderHighligtGlowyStarsVFX() const;
    ::Game::VFXController* KintsugiPieceDissolveVFXController() const;
    ::Game::VFXController* OrbStoneHitVFXController() const;
    ::Game::VFXController* CollectionIconHitVFXController() const;
    ::Game::VFXController* CardRevealVFXController() const;
    ::Game::VFXController* CardClaimOrbTrailVFXController() const;
    ::Game::VFXController* CardClaimVFXController() const;
    ::Game::VFXController* KoiPondClaimGlowVFXController() const;
    ::Game::VFXController* KoiPondClaimTrailVFXController() const;
    ::Game::OrbVFXController* OrbLoadingVFXController() const;
    ::Game::OrbVFXController* GameplayOrb() const;
    ::Game::OrbVFXController* GameplayHintOrbVFXController() const;
    ::Game::OrbVFXController* GameplayCoinOrbVFXController() const;
    ::Game::OrbVFXController* ScoreOrb() const;
    ::Game::OrbVFXController* MaskedOrbVFXController() const;
    ::Game::GlowOrbVFXController* GlowOrbVFX() const;
    ::Game::OrbVFXController* BonusTutorialOrb() const;
    ::Game::OrbVFXController* GoldOrbVFXController() const;
    ::Game::OrbVFXController* PlantOrbVFXController() const;
    ::Game::OrbVFXController* MoonTrailOrbVFXController() const;
    ::Game::OrbVFXController* DailyPuzzleRewardOrbVFXController() const;
    ::Game::CardOrbVFXController* CardOrbVFXController() const;
    ::Game::BackgroundGlowVFXController* BackgroundGlowVFX() const;
    ::Game::BackgroundGlowVFXController* BackgroundClaimVFXController() const;
    ::Game::BackgroundGlowVFXController* BackgroundHorizontalGlowVFX() const;
    ::Game::BackgroundGlowVFXController* BackgroundDailyPuzzleGlowVFXController() const;
    ::Game::BackgroundGlowVFXController* BackgroundEndgameGlowVFXController() const;
    ::Game::BackgroundGlowVFXController* BackgroundMilestoneGlowVFXController() const;
    ::Game::MoonVFXController* MoonVFXController() const;
    ::Game::VFXController* KoiBubbleVFXController() const;

    struct Entry {
        const char* name;
        const Platform::Engine::GameObject* VFXConfig::*field;
        VFXKind kind;
    };
    // Every entry, in the order of the catalogue.
    static const std::vector<Entry>& Entries();
    // The template of that entry; nullptr for an unknown name or an empty entry.
    const Platform::Engine::GameObject* Find(const std::string& name) const;

    // The templates built from the packaged looks; an empty catalogue, with an error in the log, when
    // the asset is missing or cannot be read. Needs a live application (templates are engine objects).
    static VFXConfig Load(const Platform::Engine::Resources& resources);
    // The same from the asset's text (a name the catalogue does not know is logged and skipped).
    static VFXConfig FromJson(const std::string& text);
    // The looks of the asset by entry name, in its order (none, with an error in the log, for a text
    // that cannot be read).
    static std::vector<std::pair<std::string, VFXLook>> LooksFromJson(const std::string& text);
    // Gives a UI template an effect controller of its own when it has none, so that it can stand in
    // the catalogue (the button ripple); answers the template.
    static Platform::Engine::GameObject& AsEffectTemplate(Platform::Engine::GameObject& root);

};

}  // namespace Game
