/*
 * Builds the daily cards shown to the player by joining a route entry, the texts in the current
 * language and a picture. Packaged content is put in place first, then downloads replace it
 * through OnLocalizationLoaded and OnRouteMapLoaded, which also update a current card already
 * made. Both LoadDailyCardData overloads need a route and texts; until then they answer with the
 * fallback picture. The overload taking collected ids sets the current and previous card, while
 * the one taking a single id leaves both alone. Pictures arrive through callbacks, and the
 * fallback stands in until they do.
 */
#include "game/daily/DailyCardDataLoader.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "framework/injection/Injector.h"
#include "game/daily/DailyCardLocalizationScriptableObject.h"
#include "game/daily/DailyCardRouteMapScriptableObject.h"
#include "game/profile/language/LanguageService.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "sdk/core/json/CorvaneJson.h"
#include "sdk/core/logging/Log.h"

namespace Game {
namespace {

constexpr const char* CARD_LOG_TAG = "ASSET";

std::optional<std::string> PackagedText(const char* resourcePath) {
    auto* application = Platform::Engine::Application::TryCurrent();
    if (application == nullptr) return std::nullopt;
    return application->Content().LoadText(resourcePath);
}

}  // namespace

void DailyCardDataLoader::Inject(Lanmere::Tandrel::Injector& in) { in(_languageService, false); }

void DailyCardDataLoader::Initialize() {
    using Lanmere::Corvane::Tools::CorvaneJson;
    // A packaged picture that does not load leaves any picture set earlier through
    // SetFallbackSprite in place.
    if (auto picture = DailyCardSpriteLoader::LoadPackagedSprite(DAILY_CARD_FALLBACK_NAME)) fallbackArt_ = picture;
    spriteLoader_.SetFallback(fallbackArt_);
    try {
        // The content is read into a local asset and assigned only when complete, so a text that
        // throws while being read leaves the member as it was.
        if (const auto text = PackagedText(LOCALIZATION_FALLBACK_NAME)) {
            auto asset = std::make_shared<DailyCardLocalizationScriptableObject>();
            asset->ParseData(CorvaneJson::Deserialize<DailyCardTextsSheet>(*text));
            texts = std::move(asset);
        }
        if (const auto text = PackagedText(ROUTE_MAP_FALLBACK_NAME)) {
            auto asset = std::make_shared<DailyCardRouteMapScriptableObject>(CorvaneJson::Deserialize<DailyCardRouteMapScriptableObject>(*text));
            if (IsUsableRoute(*asset)) route = std::move(asset);
        }
    } catch (const std::exception& error) {
        Lanmere::Corvane::Core::Log::Error(CARD_LOG_TAG, std::string("[DailyCardDataLoader] Packaged card content cannot be read: ") + error.what());
    }
    // These requests come after the packaged content because the loader can answer before the call
    // returns when it finds the asset in a cache. Asked for earlier, a downloaded asset could be
    // overwritten by the packaged one.
    soLoader_.LoadLocalizationData([this](std::shared_ptr<DailyCardLocalizationScriptableObject> asset) { OnLocalizationLoaded(std::move(asset)); });
    soLoader_.LoadRouteData([this](std::shared_ptr<DailyCardRouteMapScriptableObject> asset) { OnRouteMapLoaded(std::move(asset)); });
}

// The language service wins when there is one; the public `language` field counts only without it.
// It is asked on each call, so texts fetched after a language change come in the new language.
SoviLanguage DailyCardDataLoader::CurrentLanguage() const {
    return _languageService != nullptr ? _languageService->Language() : language;
}

bool DailyCardDataLoader::IsUsableRoute(const DailyCardRouteMapScriptableObject& candidate) {
    if (candidate.cardProgressDataList.empty()) return false;
    return std::all_of(candidate.cardProgressDataList.begin(), candidate.cardProgressDataList.end(),
                       [](const CardProgressData& entry) { return entry.RequiredProgress >= 1; });
}

void DailyCardDataLoader::OnLocalizationLoaded(std::shared_ptr<DailyCardLocalizationScriptableObject> asset) {
    // The loader reports a failed download as null; the texts in use then stay.
    if (asset == nullptr) return;
    texts = std::move(asset);
    if (current_.has_value()) {
        const DailyCardLocalizationData localized = texts->Texts(current_->cardId, CurrentLanguage());
        current_->dailyCardContentData.title = localized.Title;
        current_->dailyCardContentData.description = localized.Description;
    }
}

void DailyCardDataLoader::OnRouteMapLoaded(std::shared_ptr<DailyCardRouteMapScriptableObject> asset) {
    if (asset == nullptr) return;
    if (!IsUsableRoute(*asset)) {
        // A route that would give no card, or a card that fills at once for ever, is not used.
        Lanmere::Corvane::Core::Log::Warning(CARD_LOG_TAG, "[DailyCardDataLoader] Refused downloaded route: " +
                                                          std::to_string(asset->cardProgressDataList.size()) +
                                                          " entries, an entry needs at least 1");
        return;
    }
    route = std::move(asset);
    if (current_.has_value()) {
        // The route was just checked to have an entry, so this finds one. A current card the new
        // route still holds keeps its id and takes the new target: a card needing 5 before and 8
        // now gets 8.
        if (const CardProgressData* entry = route->EntryOrLast(current_->cardId)) {
            current_->cardId = entry->CardId;
            current_->targetProgress = entry->RequiredProgress;
        }
    }
}

// Returns the fallback picture for the caller to show meanwhile; the card's own picture comes
// through the callback, not the return value.
std::shared_ptr<Platform::Engine::Sprite> DailyCardDataLoader::GetDailyCardSpriteFromId(std::int32_t cardId,
                                                                                         SpriteCallback onSpriteLoaded,
                                                                                         const AsyncRequestKey* key) {
    spriteLoader_.LoadDailyCardBackground(cardId, std::move(onSpriteLoaded), key);
    return fallbackArt_;
}

void DailyCardDataLoader::SetFallbackSprite(std::shared_ptr<Platform::Engine::Sprite> picture) {
    fallbackArt_ = std::move(picture);
    spriteLoader_.SetFallback(fallbackArt_);
}

std::optional<DailyCardProgressData> DailyCardDataLoader::LoadDailyCardData(std::int32_t cardId, SpriteCallback onSpriteLoaded,
                                                                            const AsyncRequestKey* key) {
    if (route == nullptr || texts == nullptr || route->cardProgressDataList.empty()) {
        // The callback is answered here too, so a caller waiting for a picture is not left without
        // one.
        if (onSpriteLoaded) onSpriteLoaded(fallbackArt_);
        return std::nullopt;
    }
    // The current card is handed out as a copy, including a picture it may already have; changes
    // to the copy do not reach current_.
    std::optional<DailyCardProgressData> card = current_.has_value() && current_->cardId == cardId ? current_ : std::nullopt;
    if (!card.has_value()) {
        // The card keeps the id asked for; only its target comes from the route's last entry when
        // the route does not hold it.
        card = MakeCard({cardId, route->EntryOrLast(cardId)->RequiredProgress, 0});
    }
    spriteLoader_.LoadDailyCardBackground(cardId, std::move(onSpriteLoaded), key);
    return card;
}

void DailyCardDataLoader::LoadDailyCardData(const std::vector<std::int32_t>& collectedCardIds, SpriteCallback onSpriteLoaded) {
    if (route == nullptr || texts == nullptr || route->cardProgressDataList.empty()) {
        if (onSpriteLoaded) onSpriteLoaded(fallbackArt_);
        return;
    }
    const auto collected = [&collectedCardIds](std::int32_t id) {
        return std::find(collectedCardIds.begin(), collectedCardIds.end(), id) != collectedCardIds.end();
    };
    // Starts at the last entry, which stays chosen when the loop finds every card collected. With
    // a route of 101, 102, 103 and collected ids 101 and 103, the current card is 102 and the
    // previous card 103, the id collected last rather than the one before 102 in the route.
    const CardProgressData* entry = &route->cardProgressDataList.back();
    for (const CardProgressData& candidate : route->cardProgressDataList) {
        if (!collected(candidate.CardId)) {
            entry = &candidate;
            break;
        }
    }
    // Set before the picture is requested, because the answer may come during the request and is
    // stored in current_.
    current_ = MakeCard(*entry);
    previous_.reset();
    if (!collectedCardIds.empty()) {
        // A last collected id the route no longer has gives no previous card.
        if (const CardProgressData* last = route->Entry(collectedCardIds.back())) previous_ = MakeCard(*last);
    }
    const std::int32_t cardId = current_->cardId;
    spriteLoader_.LoadDailyCardBackground(cardId, [this, cardId, onSpriteLoaded](std::shared_ptr<Platform::Engine::Sprite> picture) {
        if (onSpriteLoaded) onSpriteLoaded(picture);
        // The current card may have changed while the picture was on its way, or inside the
        // caller's callback just above. The id taken at the request is compared so that a late
        // picture is not stored on another card; the caller still receives it.
        if (current_.has_value() && current_->cardId == cardId) current_->dailyCardContentData.backgroundSprite = picture;
    });
}

// Reads `texts` without a check, so callers must make sure it is set. The card starts with the
// fallback picture, and its background id equals its card id.
DailyCardProgressData DailyCardDataLoader::MakeCard(const CardProgressData& entry) const {
    DailyCardProgressData card;
    card.cardId = entry.CardId;
    card.targetProgress = entry.RequiredProgress;
    card.dailyCardContentData.backgroundId = entry.CardId;
    const DailyCardLocalizationData localized = texts->Texts(entry.CardId, CurrentLanguage());
    card.dailyCardContentData.title = localized.Title;
    card.dailyCardContentData.description = localized.Description;
    card.dailyCardContentData.backgroundSprite = fallbackArt_;
    return card;
}

DailyCardLocalizationData DailyCardDataLoader::GetLocalizationData(std::int32_t cardId) const {
    if (texts == nullptr) return {"%@", "%@", ""};
    return texts->Texts(cardId, CurrentLanguage());
}

// A card or language missing from the texts gives an empty subtitle, not the "%@" used for title
// and description.
std::string DailyCardDataLoader::GetSubtitle(std::int32_t cardId) const {
    if (texts == nullptr) return {};
    return texts->Texts(cardId, CurrentLanguage()).SubTitle;
}

std::string DailyCardDataLoader::GetSubtitle() const {
    if (!current_.has_value()) return {};
    return GetSubtitle(current_->cardId);
}

void DailyCardDataLoader::CancelRequest(const AsyncRequestKey* key) { spriteLoader_.CancelRequest(key); }

}  // namespace Game
