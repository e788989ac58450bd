#include "sdk/core/localization/Localization.h"

#include <map>
#include <memory>
#include <optional>

#include "platform/engine/Application.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/SystemLanguage.h"
#include "sdk/core/config/DeveloperData.h"
#include "sdk/core/config/detail/ConfigurationAsset.h"
#include "sdk/core/json/CorvaneJson.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/logging/Tag.h"

namespace Lanmere::Corvane::Tools {
namespace {

using GameData::Language;

struct LocalizationState {
    const Localization* current = nullptr;                                  // _Instance
    std::map<std::string, std::unique_ptr<Localization>, std::less<>> tables;  // by resource path; null: unreadable
    std::map<std::string, ListenerList<void(const std::string&)>, std::less<>> callbacks;  // _CallbackDict
};

LocalizationState& TheLocalizationState() {
    static LocalizationState state;
    return state;
}

Platform::Engine::PreferenceStore& Preferences() { return Platform::Engine::Application::Current().Preferences(); }

const Core::LocalizationData* Data() {
    const Core::DeveloperData* developer = Core::DeveloperData::Instance();
    return developer != nullptr && developer->LocalizationData ? &*developer->LocalizationData : nullptr;
}

bool Offers(Language language) {
    const Core::LocalizationData* data = Data();
    return data != nullptr && data->Contains(language);
}

// The engine's system language as a Language. The numbers agree up to Ukrainian (38), except for the
// five languages the SDK does not name (the agreeing ones are pinned in Language.h); above that the
// engine numbers its languages differently, so those are mapped by name.
std::optional<Language> DeviceLanguage() {
    using Platform::Engine::SystemLanguage;
    const auto* app = Platform::Engine::Application::TryCurrent();
    const SystemLanguage system = app != nullptr ? app->Settings().Language : Platform::Engine::DetectSystemLanguage();
    switch (system) {
        case SystemLanguage::Basque:
        case SystemLanguage::Belarusian:
        case SystemLanguage::Catalan:
        case SystemLanguage::Estonian:
        case SystemLanguage::Faroese:
        case SystemLanguage::Hindi:
        case SystemLanguage::Unknown: return std::nullopt;
        case SystemLanguage::Vietnamese: return Language::Vietnamese;
        case SystemLanguage::ChineseSimplified:
        case SystemLanguage::ChineseTraditional: return Language::Chinese;
        default: return static_cast<Language>(static_cast<int>(system));
    }
}

// The language's table, read at its first use; nullptr when the language has none or it cannot be read.
const Localization* Table(Language language) {
    const Core::LocalizationData* data = Data();
    const std::string* path = data != nullptr ? data->TablePath(language) : nullptr;
    if (path == nullptr) return nullptr;
    LocalizationState& state = TheLocalizationState();
    const auto found = state.tables.find(*path);
    if (found != state.tables.end()) return found->second.get();

    std::unique_ptr<Localization> table;
    if (const auto text = Core::detail::LoadConfigurationText(*path)) {
        table = std::make_unique<Localization>();
        if (!Core::detail::FillFromAssetText(*table, *path, *text)) table.reset();
    }
    const Localization* result = table.get();
    if (result != nullptr) state.tables.emplace(*path, std::move(table));  // a missing table is asked again later
    return result;
}

std::string Lookup(const Localization& table, std::string_view key) {
    const auto found = table.TextDict.find(key);
    return std::string(found != table.TextDict.end() ? found->second : Localization::MISSING_TEXT);
}

}  // namespace

const Localization& Localization::Instance() {
    LocalizationState& state = TheLocalizationState();
    if (state.current == nullptr) {
        const Language language = GetLanguage();
        state.current = Table(language);
        if (state.current == nullptr) {
            throw MissingTableException("No readable text table for " + GameData::LanguageName(language) +
                                        " in DeveloperData.LocalizationData");
        }
    }
    return *state.current;
}

std::string Localization::GetText(std::string_view key) { return Lookup(Instance(), key); }

std::string Localization::GetText(std::string_view key, Language language) {
    const Localization* table = Table(language);
    return table != nullptr ? Lookup(*table, key) : std::string(MISSING_TEXT);
}

Language Localization::GetLanguage() {
    Platform::Engine::PreferenceStore& preferences = Preferences();
    if (preferences.HasKey(LANGUAGE_KEY)) {
        const std::optional<Language> stored = GameData::ParseLanguage(preferences.GetString(LANGUAGE_KEY));
        if (stored && Offers(*stored)) return *stored;
        preferences.DeleteKey(LANGUAGE_KEY);
    }
    if (const std::optional<Language> device = DeviceLanguage(); device && Offers(*device)) return *device;
    return Language::English;
}

void Localization::SetLanguage(Language language) {
    const std::string name = GameData::LanguageName(language);
    if (!Offers(language)) {
        Core::Log::Warning(Core::Internal::Tag::LOCALIZATION, name + " data can not be found");
        return;
    }
    if (language == GetLanguage()) {
        Core::Log::Warning(Core::Internal::Tag::LOCALIZATION, name + " is already selected");
        return;
    }
    Preferences().SetString(LANGUAGE_KEY, name);
    const Localization* table = Table(language);
    LocalizationState& state = TheLocalizationState();
    if (table == nullptr || state.current == table) return;
    state.current = table;
    InvokeCallbacks();
}

std::vector<Language> Localization::GetAvailableLanguages() {
    const Core::LocalizationData* data = Data();
    return data != nullptr ? data->Languages() : std::vector<Language>{};
}

void Localization::AddListener(const std::string& key, const TextListener& listener) {
    auto& callbacks = TheLocalizationState().callbacks;
    callbacks[key] += listener;
}

void Localization::RemoveListener(const std::string& key, const TextListener& listener) {
    auto& callbacks = TheLocalizationState().callbacks;
    const auto found = callbacks.find(key);
    if (found == callbacks.end()) return;
    found->second -= listener;
    if (found->second.IsNull()) callbacks.erase(found);
}

void Localization::InvokeCallbacks() {
    LocalizationState& state = TheLocalizationState();
    const auto snapshot = state.callbacks;  // this round calls the listeners as they stand now
    for (const auto& [key, listeners] : snapshot) {
        if (listeners.IsNull()) continue;
        const auto remaining = Internal::CleanInvoke(listeners, GetText(key));
        if (remaining == listeners) continue;
        // Drop the listeners that failed from the key's list as it stands now, so that listeners
        // added or removed by the calls themselves are kept as they left it.
        const auto current = state.callbacks.find(key);
        if (current == state.callbacks.end()) continue;
        for (const auto& listener : listeners.Listeners()) {
            if (remaining.Contains(listener)) continue;
            current->second -= listener;
        }
        if (current->second.IsNull()) state.callbacks.erase(current);
    }
    for (auto it = state.callbacks.begin(); it != state.callbacks.end();) {
        it = it->second.IsNull() ? state.callbacks.erase(it) : std::next(it);
    }
}

bool Localization::CheckEnglishTable() {
    if (Table(Language::English) != nullptr) return true;
    // At every log level: the game does not start without it, and start-up runs before the SDK's
    // debug flag is known.
    Core::Log::Severe(Core::Internal::Tag::LOCALIZATION,
                      "No English text table: DeveloperData.LocalizationData must name a readable English table");
    return false;
}

void Localization::ResetForTests() { TheLocalizationState() = LocalizationState{}; }

}  // namespace Lanmere::Corvane::Tools
