/*
 * Opens the support sheet when SupportOpenedEvent arrives, fills it with option rows and a cancel
 * button, and turns a tapped row into an analytics event followed by either a mail or a toast.
 * OnBuild and OnOptionClicked both take the screen name from ScreenType, which picks the row texts
 * and is reported with the contact. LevelId also relies on that name to choose between the level
 * service and a lookup by the player's progress. The sheet keeps no state of its own between
 * openings: screen, level and texts are worked out again when needed.
 */
#include "game/profile/SupportPopupViewController.h"

#include <exception>
#include <map>
#include <optional>

#include "framework/context/ContextExtensions.h"
#include "framework/injection/Injector.h"
#include "framework/listeners/Listener.h"
#include "game/core/levels/LevelAsset.h"
#include "game/core/levels/LevelCache.h"
#include "game/core/loading/BaseLevelService.h"
#include "game/economy/inventory/PlayerInventory.h"
#include "game/economy/items/LevelNumberItem.h"
#include "game/profile/FeedbackMailSender.h"
#include "game/profile/SupportPopupView.h"
#include "game/profile/language/LanguageItem.h"
#include "game/profile/language/LanguageService.h"
#include "game/quest/DailyQuestService.h"
#include "game/seasonal/arena/ArenaService.h"
#include "game/shell/events/SupportOpenedEvent.h"
#include "game/shell/parameters/LevelABParameters.h"
#include "game/shell/remote/RemoteConfigController.h"
#include "game/shell/scenes/SceneController.h"
#include "game/shell/settings/LevelInfo.h"
#include "game/shell/settings/SettingsService.h"
#include "game/ui/colors/ColorProvider.h"
#include "game/ui/toasts/ToastMessageController.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/core/data/PersistentData.h"
#include "sdk/core/json/CorvaneJson.h"
#include "sdk/core/localization/Localization.h"

namespace Game {
namespace {

using Lanmere::Corvane::Tools::Localization;

// Searches the enum's member list for the value; a value that matches no member reads "Game". The
// name becomes part of the keys in OptionTextKey, so renaming a member changes which text is
// found.
std::string SupportGameModeName(GameMode mode) {
    for (const auto& [member, name] : EnumMembers(GameMode{})) {
        if (member == mode) return std::string(name);
    }
    return "Game";
}

// The id of the first of the level files that exists; none when none does.
std::optional<std::string> FirstLevelId(const std::vector<std::string>& paths) {
    // Level files are read through the running application's content, so without an application no
    // id can be found and LevelId falls back to its candidate.
    auto* app = Platform::Engine::Application::TryCurrent();
    if (app == nullptr) return std::nullopt;
    for (const std::string& path : paths) {
        const std::optional<std::string> text = app->Content().LoadText(path);
        if (!text) continue;
        // A file that exists but cannot be parsed counts like a missing one: the exception is
        // swallowed and the next path is tried.
        try {
            return Lanmere::Corvane::Tools::CorvaneJson::Deserialize<LevelAsset>(*text).level.Id;
        } catch (const std::exception&) {
            continue;
        }
    }
    return std::nullopt;
}

}  // namespace

// _playerInventory is dereferenced without a check in OnOptionClicked and LevelId, so it must be
// set before either runs. The services injected with false are tested for null before use or
// handed on as pointers.
void SupportPopupViewController::Inject(Lanmere::Tandrel::Injector& in) {
    in(_playerInventory);
    in(_settingsService, false);
    in(_dailyQuestService, false);
    in(_levelService, false);
    in(_arenaService, false);
    in(_toastMessageController, false);
    in(_colorProvider, false);
    BasePopupViewController::Inject(in);
}

void SupportPopupViewController::FollowEvents() {
    FollowEvent<SupportOpenedEvent>(this, TANDREL_LISTENER(this, &SupportPopupViewController::OnSupportOpened), 0);
}

// Must name the same event and handler as FollowEvents, or the subscription made there is not the
// one removed.
void SupportPopupViewController::UnfollowEvents() {
    UnfollowEvent<SupportOpenedEvent>(this, TANDREL_LISTENER(this, &SupportPopupViewController::OnSupportOpened));
}

void SupportPopupViewController::OnSupportOpened(const SupportOpenedEvent& /*event*/) { OpenView(true, 0); }

std::string SupportPopupViewController::OptionTextKey(std::int32_t index, const std::string& screen) {
    // Only rows 0 and 1 vary by screen: index 0 with "Normal" forms "0Normal" and gives
    // "FeedbackOption4", while index 2 with "Normal" is not in the table and gives
    // "FeedbackOption2". The keys must match ScreenType's spelling exactly, since a miss falls
    // back silently to the index.
    static const std::map<std::string, std::string> PER_SCREEN{{"0Menu", "FeedbackOption0"},   {"0Normal", "FeedbackOption4"},
                                                               {"0Daily", "FeedbackOption4"},  {"1Menu", "FeedbackOption1"},
                                                               {"1Normal", "FeedbackOption5"}, {"1Daily", "FeedbackOption5"}};
    const auto found = PER_SCREEN.find(std::to_string(index) + screen);
    return found != PER_SCREEN.end() ? found->second : "FeedbackOption" + std::to_string(index);
}

void SupportPopupViewController::OnBuild() {
    SendPopupOpenEvent();
    // Without a colour provider each colour is opaque white, so the sheet still builds.
    auto color = [this](ColorType type, std::optional<Alpha> alpha = std::nullopt) {
        if (_colorProvider == nullptr) return Platform::Engine::Color{1, 1, 1, 1};
        return alpha ? _colorProvider->GetColor(type, *alpha) : _colorProvider->GetColor(type);
    };
    SupportPopupModel model;
    // Read once before the loop so that the rows all take their texts for the same screen.
    const std::string screen = ScreenType();
    for (std::int32_t i = 0; i < OPTION_COUNT; ++i) {
        ActionSheetButtonModel option;
        // The type follows the position: with four options, 0 is Top, 1 and 2 are Mid and 3 is
        // Bottom. The last row is found through OPTION_COUNT, so changing the count moves the
        // Bottom type with it.
        option.type = i == 0 ? ActionSheetButtonType::Top : i == OPTION_COUNT - 1 ? ActionSheetButtonType::Bottom : ActionSheetButtonType::Mid;
        option.index = i;
        option.Text = Localization::GetText(OptionTextKey(i, screen));
        option.ColorData = {color(ColorType::DarkHighContrastPrimary), color(ColorType::LightMediumContrastPrimary)};
        option.RippleColor = color(ColorType::LightHighContrastPrimary, Alpha::Alpha20);
        option.OnPress += TANDREL_LISTENER(this, &SupportPopupViewController::ButtonPress);
        option.OnRelease += TANDREL_LISTENER(this, &SupportPopupViewController::ButtonReleaseRelease);
        // The handler uses the index the row passes in, not the loop variable, and it captures
        // this, so the controller must outlive the row's clicks.
        option.OnClick = [this](std::int32_t index) { OnOptionClicked(index); };
        model.options.push_back(std::move(option));
    }
    model.cancelText = Localization::GetText("CancelText");
    model.cancelColors = {color(ColorType::DarkOnPrimary), color(ColorType::LightMediumContrastPrimary)};
    model.onCancel += TANDREL_LISTENER(this, &SupportPopupViewController::Close);
    model.onPress += TANDREL_LISTENER(this, &SupportPopupViewController::ButtonPress);
    model.onRelease += TANDREL_LISTENER(this, &SupportPopupViewController::ButtonReleaseRelease);
    view()->Initialize(model);
}

void SupportPopupViewController::OnOptionClicked(std::int32_t index) {
    // Built before anything else so that the analytics event and the mail carry the same level,
    // language, screen and selection.
    const FeedbackExtraInfoModel info =
        FeedbackExtraInfoModel::Build(*_playerInventory, _settingsService, _dailyQuestService, LevelId(), ScreenType(), std::to_string(index));
    Lanmere::Corvane::GameData::Analytics::LogEvent(
        EVENT_NAME, {{"CurrentLevel", info.Level}, {"lang", info.Lang}, {"screen", info.Screen}, {"status", info.ActionSheetSelection}});
    // The split is by index alone, so an option added after the fourth would also take the mail
    // branch.
    if (index > 1) {
        FeedbackMailSender::SendFeedback(info);
        Close();
        return;
    }
    Close();
    if (_toastMessageController != nullptr) _toastMessageController->Show(Localization::GetText(RESPONSE_TEXT_KEY));
}

std::string SupportPopupViewController::ScreenType() {
    // There is no default case: a scene value outside the listed ones leaves the switch and reads
    // "LOADER".
    switch (SceneController::lastLoadedScene()) {
        case SceneType::GAME: return SupportGameModeName(LevelInfo::GetGameMode());
        case SceneType::MENU: return "Menu";
        case SceneType::LOADER: return "LOADER";
        case SceneType::TUTORIAL_LEVEL: return "TUTORIAL_LEVEL";
    }
    return "LOADER";
}

std::string SupportPopupViewController::LevelId() const {
    // Outside the menu the level service knows the level; without that service the id is empty.
    if (ScreenType() != "Menu") return _levelService != nullptr ? _levelService->LevelId() : std::string();
    // In Arena mode without an arena service the code goes on to the normal level below.
    if (LevelInfo::GetGameMode() == GameMode::Arena && _arenaService != nullptr) return std::to_string(_arenaService->ArenaLevelID());
    const std::string n = std::to_string(_playerInventory->Get<LevelNumberItem>());
    const auto parameters = RemoteConfigController::GetLevelABParameters();
    const std::string suffix = parameters != nullptr ? parameters->levelSuffix : std::string();
    // Level 12 with the suffix "b" gives "12_b", and with no suffix just "12".
    const std::string candidate = suffix.empty() ? n : n + "_" + suffix;
    // A cached level with the candidate's id saves reading and parsing level files. With nothing
    // cached the default Level is compared instead.
    const Level cached = Lanmere::Corvane::Core::PersistentData::Get<Level>(LevelCache::NORMAL_LEVEL_CACHE_KEY, Level{},
                                                                             LevelCache::LEVEL_CACHE_DOMAIN_KEY);
    if (cached.Id == candidate) return candidate;
    const auto language = static_cast<SoviLanguage>(_playerInventory->Get<LanguageItem>());
    const auto& names = LanguageService::LanguageSetNames();
    const auto found = names.find(language);
    // The set name is the folder of the level files. The suffixed file is tried first, then the
    // plain number in the same set, then the plain number in English. The id returned is the one
    // stored inside the file found, so it can differ from the candidate.
    const std::string setName = found != names.end() ? found->second : LanguageService::FALLBACK_LANGUAGE;
    // Without any of the three level files the candidate id stands.
    return FirstLevelId({"Levels/" + setName + "/" + candidate, "Levels/" + setName + "/" + n, "Levels/English/" + n}).value_or(candidate);
}

}  // namespace Game
