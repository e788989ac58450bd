#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/context/Hooks.h"
#include "game/daily/DailyCardProgressData.h"
#include "game/daily/DailyCardSOLoader.h"
#include "game/daily/DailyCardSpriteLoader.h"
#include "game/profile/language/SoviLanguage.h"

namespace Platform::Engine {
class Sprite;
}  // namespace Platform::Engine

namespace Lanmere::Tandrel {
class Injector;
}  // namespace Lanmere::Tandrel

namespace Game {

struct AsyncRequestKey;
struct CardProgressData;
struct DailyCardLocalizationData;
struct DailyCardLocalizationScriptableObject;
struct DailyCardRouteMapScriptableObject;
class LanguageService;

// The loader of the daily puzzle's collectable card content.
//
// The current card and the card collected last come from the route and the texts (`route`,
// `texts`): the current card is the first route entry not collected yet (the last entry once every
// card is collected), the previous card the route entry of the last collected id (none when that id
// is not in the route), their texts in `language` ("%@" when the card lacks them).
//
// Initialize loads the packaged content (the route "MetaRoute", the texts "MetaLocalization" and the
// fallback picture "DailyCards/dailycardfallback") and asks for the downloadable texts and route,
// which replace the packaged ones when they arrive; a downloaded route without an entry, or with an
// entry needing less than 1, is refused and the route in use kept. Pictures come from the picture
// loader. Any card is handed out by id (LoadDailyCardData(cardId, …)): the current card itself, or
// a card made from its route entry (the route's last entry when the id is not in the route) and its
// texts, with its picture requested under the caller's key.
class DailyCardDataLoader final : public Lanmere::Tandrel::IInitializable {
public:
    using SpriteCallback = std::function<void(std::shared_ptr<Platform::Engine::Sprite>)>;
    static constexpr const char* LOCALIZATION_FALLBACK_NAME = "MetaLocalization";
    static constexpr const char* ROUTE_MAP_FALLBACK_NAME = "MetaRoute";
    static constexpr const char* DAILY_CARD_FALLBACK_NAME = "DailyCards/dailycardfallback";

    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;
    void OnLocalizationLoaded(std::shared_ptr<DailyCardLocalizationScriptableObject> asset);
    void OnRouteMapLoaded(std::shared_ptr<DailyCardRouteMapScriptableObject> asset);
    // Whether a route can be used: at least one entry, every entry needing 1 or more.
    static bool IsUsableRoute(const DailyCardRouteMapScriptableObject& candidate);
    // Asks for the card's picture: the answer may come at once and again later.
    std::shared_ptr<Platform::Engine::Sprite> GetDailyCardSpriteFromId(std::int32_t cardId, SpriteCallback onSpriteLoaded,
                                                                       const AsyncRequestKey* key);
    std::shared_ptr<Platform::Engine::Sprite> GetFallbackSprite() const { return fallbackArt_; }
    // The picture handed out while a card's own is missing or on its way.
    void SetFallbackSprite(std::shared_ptr<Platform::Engine::Sprite> picture);
    DailyCardSpriteLoader& SpriteLoader() { return spriteLoader_; }

    // Sets the current and the previous card from the collected ids (in collection order) and
    // answers onSpriteLoaded with the current card's picture; without a route or texts only the
    // fallback picture is given and the cards stay as they were.
    void LoadDailyCardData(const std::vector<std::int32_t>& collectedCardIds, SpriteCallback onSpriteLoaded);
    const std::optional<DailyCardProgressData>& CurrentDailyCardProgressData() const { return current_; }
    const std::optional<DailyCardProgressData>& PreviousDailyCardProgressData() const { return previous_; }
    // The card's subtitle in the current language; empty without texts (or without a current card).
    std::string GetSubtitle(std::int32_t cardId) const;
    // The card's texts in the current language; "%@" texts without texts or without that card.
    DailyCardLocalizationData GetLocalizationData(std::int32_t cardId) const;
    std::string GetSubtitle() const;

    std::shared_ptr<DailyCardRouteMapScriptableObject> route;
    std::shared_ptr<DailyCardLocalizationScriptableObject> texts;
    SoviLanguage language = SoviLanguage::English;

    // The card of that id with its picture requested under `key` (the answer may come at once and
    // again later); without a route or texts the fallback picture goes to the callback and no card
    // is given.
    std::optional<DailyCardProgressData> LoadDailyCardData(std::int32_t cardId, SpriteCallback onSpriteLoaded, const AsyncRequestKey* key);
    // A request under that key delivers nothing more.
    void CancelRequest(const AsyncRequestKey* key);

private:
    SoviLanguage CurrentLanguage() const;

    LanguageService* _languageService = nullptr;
    DailyCardSpriteLoader spriteLoader_;
    DailyCardSOLoader soLoader_;
    DailyCardProgressData MakeCard(const CardProgressData& entry) const;

    std::optional<DailyCardProgressData> current_;
    std::optional<DailyCardProgressData> previous_;
    std::shared_ptr<Platform::Engine::Sprite> fallbackArt_;
};

}  // namespace Game
