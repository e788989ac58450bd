/*
 * Decides when to ask the player for a rating, builds the popup's model and records the answer.
 * OnInitialize loads the remote config and the stored answers and follows the set's start
 * animation only if asking is still possible. When that event arrives at a suitable level, the
 * popup is queued on the streamer, and OnBuild fills it once it opens. The click handlers act on
 * _rating, and SetRateUsState is the one place that changes, stores and announces the answer, so
 * _data and the preference stay in step.
 */
#include "game/profile/RateUsPopupViewController.h"

#include <cstdio>
#include <exception>
#include <optional>

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "framework/listeners/Listener.h"
#include "game/core/loading/BaseLevelService.h"
#include "game/core/sets/SetService.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/SoundManager.h"
#include "game/profile/FeedbackMailSender.h"
#include "game/profile/IRateUsPopupView.h"
#include "game/quest/DailyQuestService.h"
#include "game/shell/events/RateUsRespondedEvent.h"
#include "game/shell/events/SetStartAnimationFinishedEvent.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/shell/settings/SettingsService.h"
#include "game/ui/colors/ColorProvider.h"
#include "game/ui/popups/IBaseStreamer.h"
#include "platform/engine/Application.h"
#include "platform/engine/PreferenceStore.h"
#include "sdk/core/json/CorvaneJson.h"
#include "sdk/core/localization/Localization.h"
#include "sdk/device/InAppRating.h"

namespace Game {
namespace {

using Lanmere::Corvane::Tools::Localization;

Platform::Engine::PreferenceStore& RateUsPrefs() { return Platform::Engine::Application::Current().Preferences(); }

// "RRGGBB" of a colour.
std::string HexRgb(Platform::Engine::Color color) {
    // Clamps to 0 and 255 and rounds in between: 0.5 gives 127.5 + 0.5 = 128, printed as "80".
    auto byte = [](float channel) { return static_cast<unsigned>(channel <= 0 ? 0 : channel >= 1 ? 255 : channel * 255.0f + 0.5f); };
    // Six hex digits and the terminating null fit into the eight characters.
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b));
    return text;
}

// The search resumes behind the inserted text, so a `to` that contains `from` isn't replaced
// again. `from` must not be empty, as an empty string matches at every position.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) text.replace(at, from.size(), to);
    return text;
}

}  // namespace

void RateUsPopupViewController::Inject(Lanmere::Tandrel::Injector& in) {
    // The inventory is dereferenced below without a test; the set, colour and level services are
    // tested for null before use.
    in(_playerInventory);
    in(_setService, false);
    in(_colorProvider, false);
    in(_levelService, false);
    in(_settingsService, false);
    in(_dailyQuestService, false);
    BasePopupViewController::Inject(in);
}

// An empty or unreadable preference yields rating 0 and askCount 0, which the checks below treat
// as a player never asked.
RateUsData RateUsPopupViewController::LoadData() {
    const std::string text = RateUsPrefs().GetString(RateUsData::PREFERENCE_KEY, "");
    if (text.empty()) return {};
    try {
        return Lanmere::Corvane::Tools::CorvaneJson::Deserialize<RateUsData>(text);
    } catch (const std::exception&) {
        return {};
    }
}

// Covers the conditions that don't depend on the level. The top rating ends the asking for good;
// otherwise a MaxAskCount of 3 allows a player with two answers and refuses one with three.
bool RateUsPopupViewController::MayAsk(const RateUsConfig* config, const RateUsData& data) {
    return config != nullptr && config->IsEnabled && data.rating != MAX_RATING && data.askCount < config->MaxAskCount;
}

bool RateUsPopupViewController::ShouldAsk(const RateUsConfig& config, const RateUsData& data, std::int32_t level, bool isFirstLevelOfSet) {
    if (!isFirstLevelOfSet || level < config.StartLevel) return false;
    // The first request needs only StartLevel; later ones move up with each answer. With
    // RetryStartLevel 50, RetryLevelMultiplier 30 and three answers, the next comes from level 50
    // + 30 * 2 = 110.
    return data.askCount == 0 || level >= config.RetryStartLevel + config.RetryLevelMultiplier * (data.askCount - 1);
}

// A repeated request is worded after the last answer: with rating 3 stored the key is
// "RateUsTitleNext3". An answer without a touched star gives "RateUsTitleNext0".
std::string RateUsPopupViewController::TitleKey(const RateUsData& data) {
    return data.askCount == 0 ? "RateUsTitle" : "RateUsTitleNext" + std::to_string(data.rating);
}

std::string RateUsPopupViewController::DescriptionKey(int index, const RateUsData& data) {
    // Texts for touched stars are the same at every request; only entry 0, shown before a touch,
    // depends on the history.
    if (index > 0) return "RateUsDesc" + std::to_string(index);
    return data.askCount == 0 ? "RateUsDesc0" : "RateUsDescNext" + std::to_string(data.rating);
}

void RateUsPopupViewController::OnInitialize() {
    _config = RemoteConfigController::GetRateUsConfig();
    _data = LoadData();
    if (!MayAsk(_config.get(), _data)) return;
    // Remembers that the event was followed, so UnfollowEvents does nothing when MayAsk refused
    // and also nothing on a second call.
    _following = true;
    FollowEvent<SetStartAnimationFinishedEvent>(this, TANDREL_LISTENER(this, &RateUsPopupViewController::OnSetStartAnimationFinished), 0);
}

void RateUsPopupViewController::UnfollowEvents() {
    if (!_following) return;
    _following = false;
    UnfollowEvent<SetStartAnimationFinishedEvent>(this, TANDREL_LISTENER(this, &RateUsPopupViewController::OnSetStartAnimationFinished));
}

void RateUsPopupViewController::OnSetStartAnimationFinished(const SetStartAnimationFinishedEvent& /*event*/) {
    // Asked again because _data may have gained an answer since OnInitialize, while the event is
    // still followed.
    if (_config == nullptr || !MayAsk(_config.get(), _data)) return;
    const std::int32_t level = _playerInventory->Get<LevelNumberItem>();
    // Without a set service no level counts as the first of its set, so the popup isn't offered.
    const bool first = _setService != nullptr && _setService->IsFirstLevelOfSet();
    if (!ShouldAsk(*_config, _data, level, first) || streamer == nullptr) return;
    streamer->AddToStream(OpenWithStreamCallback(), 0);
}

void RateUsPopupViewController::OnBuild() {
    SendPopupOpenEvent();
    // Starts each showing without a rating, so one touched in an earlier showing can't be recorded
    // again.
    _rating = 0;
    auto color = [this](ColorType type, std::optional<Alpha> alpha = std::nullopt) {
        // A plain dark grey stands in for each colour when there is no provider, so the popup can
        // still be built.
        if (_colorProvider == nullptr) return Platform::Engine::Color{0.2f, 0.2f, 0.2f, 1};
        return alpha ? _colorProvider->GetColor(type, *alpha) : _colorProvider->GetColor(type);
    };
    // The titles carry "@" where a colour value belongs; the hex digits take its place and the
    // view's rich text applies them.
    const std::string highlight = HexRgb(color(ColorType::DarkOnPrimaryContainer));
    RateUsPopupModel model;
    model.title = ReplaceAll(Localization::GetText(TitleKey(_data)), "@", highlight);
    for (int i = 0; i < 6; ++i) model.descriptions[static_cast<std::size_t>(i)] = Localization::GetText(DescriptionKey(i, _data));
    model.secondStateTitle = ReplaceAll(Localization::GetText("RateUsThankYouTitle"), "@", highlight);
    model.secondStateDescription = Localization::GetText("RateUsThankYouDesc");
    model.titleColor = color(ColorType::DarkHighContrastPrimary);
    model.descriptionColor = color(ColorType::DarkPrimary);
    auto button = [&](const char* key, Platform::Engine::Color background, Platform::Engine::Color text, Platform::Engine::Color ripple,
                      void (RateUsPopupViewController::*click)()) {
        BaseTextButtonModel b;
        b.Text = key != nullptr ? Localization::GetText(key) : std::string();
        b.ColorData = {background, text};
        b.RippleColor = ripple;
        b.OnPress += TANDREL_LISTENER(this, &RateUsPopupViewController::ButtonPress);
        b.OnRelease += TANDREL_LISTENER(this, &RateUsPopupViewController::ButtonReleaseRelease);
        // Captures `click` by value, because the listener outlives this call and the parameter
        // doesn't.
        b.OnClick += Lanmere::Tandrel::Listener<void()>::FromCallable([this, click] { (this->*click)(); }, "OnClick");
        return b;
    };
    model.rateButton = button("RateUsText", color(ColorType::DarkPrimary), color(ColorType::LightMediumContrastPrimary),
                              color(ColorType::LightPrimary, Alpha::Alpha20), &RateUsPopupViewController::OnRateClicked);
    model.notNowButton = button("NotNowText", Platform::Engine::Color{0, 0, 0, 0}, color(ColorType::DarkPrimary),
                                color(ColorType::LightHighContrastPrimary), &RateUsPopupViewController::OnNotNowClicked);
    model.feedbackButton = button("FeedbackText", color(ColorType::DarkPrimary, Alpha::Alpha40), color(ColorType::DarkHighContrastPrimary),
                                  color(ColorType::LightPrimary, Alpha::Alpha20), &RateUsPopupViewController::OnFeedbackClicked);
    model.feedbackButton.MinWidthDecreaseDifference = 70;
    model.onStarSelected = [this](int rating) { OnStarSelected(rating); };
    model.onStarAnimationStart += Lanmere::Tandrel::Listener<void()>::FromCallable(
        [this] {
            if (_hapticProvider != nullptr) _hapticProvider->PlayHaptic(VibrationType::Light);
        },
        "OnStarAnimationStart");
    view()->InitializeRateUsPopup(model);
}

// Ratings 1 to 4 are recorded before the thank-you state appears, and only 1 and 2 offer feedback
// there. With no rating the stars repeat their intro and nothing is stored.
void RateUsPopupViewController::OnRateClicked() {
    if (_soundManager != nullptr) _soundManager->PlayEntryOrOverlay();
    switch (_rating) {
        case 0:
            view()->HighlightStars();
            return;
        case 1:
        case 2:
            SetRateUsState();
            view()->InitializeFeedbackState(true);
            return;
        case 3:
        case 4:
            SetRateUsState();
            view()->InitializeFeedbackState(false);
            return;
        case 5:
            // A 5 is recorded only when the callback reports true; otherwise askCount is unchanged
            // and the popup stays open.
            Lanmere::Corvane::Tools::InAppRating::Request([this](bool rated) {
                if (!rated) return;
                SetRateUsState();
                Close();
            });
            return;
        default:
            Close();
    }
}

// Declining counts as an answer too: it stores _rating as it stands, 0 if no star was touched, and
// raises askCount, which pushes the next request to a later level.
void RateUsPopupViewController::OnNotNowClicked() {
    SetRateUsState();
    Close();
}

// Records nothing itself, since the rate click that led to this button has already done so. The
// popup stays open, and without a level service the level id is empty.
void RateUsPopupViewController::OnFeedbackClicked() {
    const std::string level = _levelService != nullptr ? _levelService->LevelId() : std::string();
    FeedbackMailSender::SendFeedback(
        FeedbackExtraInfoModel::Build(*_playerInventory, _settingsService, _dailyQuestService, level, "Normal", "Feedback"));
}

// Replaces the previous rating but adds to the count: rating 3 with one answer becomes, after a 4,
// rating 4 with two. The event is sent last, so its listeners find the new answer already stored.
void RateUsPopupViewController::SetRateUsState() {
    _data.rating = _rating;
    _data.askCount += 1;
    RateUsPrefs().SetString(RateUsData::PREFERENCE_KEY, Lanmere::Corvane::Tools::CorvaneJson::Serialize(_data));
    RateUsRespondedEvent responded;
    responded.value = std::to_string(_data.rating);
    responded.state = std::to_string(_data.askCount);
    SendEvent(this, responded);
}

}  // namespace Game
