/*
 * Answers text lookups by key from maps in one process-wide object and from the values the
 * subclass supplies. EarlyInit fills the maps from two packaged resources and one preference.
 * After the first fetch, WaitForFetch writes the service's values to that preference in the same
 * text format, then calls the listeners; the maps stay as they were. GetValue gathers a plain text
 * and a variant text for a key and decides between them at the end. Defaults are stored raw and
 * resolved against the conditions at each read, so a lookup depends on both maps.
 */
#include "sdk/analytics/BaseRemoteConfigManager.h"

#include <exception>
#include <stdexcept>

#include "platform/engine/Application.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/Resources.h"
#include "platform/runtime/TypeInfo.h"
#include "sdk/analytics/CorvaneConditionedParam.h"
#include "sdk/core/json/CorvaneJson.h"
#include "sdk/core/listeners/GuardedStep.h"
#include "sdk/core/logging/Log.h"
#include "sdk/core/logging/Tag.h"

namespace Lanmere::Corvane::GameData::Internal {
namespace {

using Core::Log;
using Core::Internal::Tag;
using ConditionMap = std::map<std::string, RemoteConfigsDefaultCondition, std::less<>>;

// The process-wide state every instance shares.
struct Shared {
    // Raw texts: conditional templates sit here unresolved until GetDefaultValue reads them.
    BaseRemoteConfigManager::Values defaults;
    // Filled by LoadLastFetchedValues; SaveLastFetchedValues writes the preference and leaves this
    // map alone.
    BaseRemoteConfigManager::Values lastFetched;
    ConditionMap conditions;
    ListenerList<void(bool)> onFetchCompleted;
    ListenerList<void()> onFetchSucceeded;
    ListenerList<void()> onPeriodicFetchSucceeded;
};

// The state is built on first use, so code that runs during static initialization can call in
// without depending on the order of source files.
Shared& TheBaseRemoteConfigManagerState() {
    static Shared shared;
    return shared;
}

std::optional<std::string> LoadResource(std::string_view resourcePath) {
    if (auto* app = Platform::Engine::Application::TryCurrent()) return app->Content().LoadText(resourcePath);
    return Platform::Engine::Resources().LoadText(resourcePath);
}

// Null when no application is current. Callers then drop what they would save and read an empty
// cache.
Platform::Engine::PreferenceStore* PrefsIfRunning() {
    auto* app = Platform::Engine::Application::TryCurrent();
    return app != nullptr ? &app->Preferences() : nullptr;
}

std::string_view Trim(std::string_view text) {
    // The result is a view into the caller's characters and must not outlive them. Text made only
    // of white space gives an empty view.
    const auto first = text.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n\f\v");
    return text.substr(first, last - first + 1);
}

// Absent and empty count as the same, because GetValueInternal reports a key it does not have as
// "".
bool IsEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }

// The value a variant text picks; `valid` false when the text is not a variant document.
std::optional<std::string> ChooseVariant(std::string_view key, const std::string& variantText, bool& valid) {
    // Whether the text is a document is reported apart from what the document picks. Callers go by
    // valid, so a valid document settles the lookup even if its choice is empty.
    const auto document = CorvaneConditionedParam::FromText(variantText);
    valid = document.has_value();
    if (!valid) {
        Log::Warning(Tag::DATA, "Variant value of " + std::string(key) + std::string(BaseRemoteConfigManager::ADVANCED_CONFIG_POSTFIX) +
                                    " is not a variant document, ignoring it");
        return std::nullopt;
    }
    return document->GetConditionedVariant();
}

// A JSON null becomes empty text, which GetValue then treats as no value.
std::string TextOf(const Tools::JsonObject& value) { return value.IsNull() ? std::string() : value.StringValue(); }

}  // namespace

void BaseRemoteConfigManager::EarlyInit() {
    const std::string& type = Platform::TypeOf<BaseRemoteConfigManager>().FullName();
    // Each load clears its own map first, so running this again replaces the contents and does not
    // add to them. Lookups made before it find the maps empty.
    Core::Internal::GuardedStep::Run(type, "LoadConditions", &LoadConditions);
    Core::Internal::GuardedStep::Run(type, "LoadDefaults", &LoadDefaults);
    Core::Internal::GuardedStep::Run(type, "LoadLastFetchedValues", &LoadLastFetchedValues);
}

std::optional<std::string> BaseRemoteConfigManager::GetValue(std::string_view key) {
    std::string variantKey(key);
    variantKey += ADVANCED_CONFIG_POSTFIX;

    if (const Values* overrides = RemoteConfigHooks::Overrides()) {
        // For the key "speed" this looks for "speed_adv". If that text is not a variant document,
        // the plain "speed" override is tried next.
        if (const auto found = overrides->find(variantKey); found != overrides->end()) {
            bool valid = false;
            auto chosen = ChooseVariant(key, found->second, valid);
            if (valid) return chosen;
        }
        // An override is returned as it stands, even when empty, whereas an empty text from the
        // sources below counts as missing.
        if (const auto found = overrides->find(key); found != overrides->end()) return found->second;
    }

    std::optional<std::string> value;
    std::optional<std::string> variant;
    // Sets variant on each call, but value only when the packaged variant is empty.
    const auto fromDefaults = [&] {
        variant = GetDefaultValue(variantKey);
        if (IsEmpty(variant)) value = GetDefaultValue(key);
    };
    try {
        const Shared& shared = TheBaseRemoteConfigManagerState();
        // A status of none and a status of false both fail this test and go on to the cache.
        if (_FetchStatus == true) {
            variant = GetValueInternal(variantKey);
            if (IsEmpty(variant)) value = GetValueInternal(key);
        } else if (const auto cachedVariant = shared.lastFetched.find(variantKey); cachedVariant != shared.lastFetched.end()) {
            // value stays unset here, so if the cached variant turns out not to be a document, the
            // packaged default of the plain key takes its place below.
            variant = cachedVariant->second;
        } else if (const auto cached = shared.lastFetched.find(key); cached != shared.lastFetched.end()) {
            value = cached->second;
        } else {
            Log::Warning(Tag::DATA, "Couldn't find specified key, returning default value for : " + std::string(key));
            fromDefaults();
        }
    } catch (const std::exception&) {
        Log::Warning(Tag::DATA, "Firebase failed to initialize, returning default value for: " + std::string(key));
        // fromDefaults may leave value untouched, so it is cleared by hand to keep anything
        // gathered before the exception out of the result.
        value.reset();
        fromDefaults();
    }

    // Serves two cases: a source that had only an empty plain text, and a variant that hid the
    // plain key. In the second, value is the fallback should the variant text not be a document.
    if (IsEmpty(value)) value = GetDefaultValue(key);
    if (!IsEmpty(variant)) {
        bool valid = false;
        auto chosen = ChooseVariant(key, *variant, valid);
        if (valid) return chosen;
    }
    // Empty text is turned into none, so callers have a single case for "no value".
    if (IsEmpty(value)) return std::nullopt;
    return value;
}

std::optional<std::string> BaseRemoteConfigManager::GetDefaultValue(std::string_view key) {
    const Values& defaults = TheBaseRemoteConfigManagerState().defaults;
    const auto found = defaults.find(key);
    if (found == defaults.end()) return std::nullopt;
    return GetConditionalDefaultValue(found->second);
}

std::string BaseRemoteConfigManager::GetConditionalDefaultValue(std::string_view rawValue) {
    // Only a JSON object can be a template; anything else (a word, a number) comes back at once.
    const std::string_view trimmed = Trim(rawValue);
    // Trimming serves only this test. Text that is not a template goes back with its surrounding
    // white space intact.
    if (trimmed.empty() || trimmed.front() != '{') return std::string(rawValue);
    Tools::JsonObject tree;
    try {
        // Text that starts with a brace but does not parse is an ordinary value, not an error.
        tree = Tools::CorvaneJson::Deserialize(rawValue);
    } catch (const std::exception&) {
        return std::string(rawValue);
    }
    // Example: {"defaultValue":{"value":"1"},"conditionalValues":{"beta":{"value":"2"}}} gives "2"
    // when the condition beta is loaded and holds, and "1" otherwise.
    const Tools::JsonObject* defaultValue = tree.Find("defaultValue");
    if (tree.AsMap() == nullptr || defaultValue == nullptr) return std::string(rawValue);
    // A template whose parts are not objects with a "value" member: the raw text, as for a plain value.
    const Tools::JsonObject* baseValue = defaultValue->Find("value");
    if (baseValue == nullptr) return std::string(rawValue);
    const Tools::JsonObject* conditional = tree.Find("conditionalValues");
    if (conditional == nullptr) return TextOf(*baseValue);
    if (const Tools::JsonMap* members = conditional->AsMap()) {
        const ConditionMap& conditions = TheBaseRemoteConfigManagerState().conditions;
        for (const auto& [name, member] : *members) {
            const auto condition = conditions.find(name);
            // A name with no loaded condition counts as not met, so a missing conditions resource
            // makes templates give their base values.
            if (condition == conditions.end() || !condition->second.IsConditionMet()) continue;
            // If the condition holds but its member has no "value", the search goes on to the next
            // name.
            if (const Tools::JsonObject* chosen = member.Find("value")) return TextOf(*chosen);
        }
    }
    return TextOf(*baseValue);
}

Platform::Engine::Routine BaseRemoteConfigManager::WaitForFetch() {
    co_await Platform::Engine::NextFrame{};
    // The predicate and the steps after it use this object, so the manager must outlive the
    // routine.
    co_await Platform::Engine::WaitUntil{[this] { return _FetchStatus.has_value(); }};
    // Saved before the listeners run, so nothing a listener does can keep the values from being
    // stored.
    SaveLastFetchedValues(SerializeLastFetchedValues());
    InvokeCallbacks();
}

void BaseRemoteConfigManager::InvokeCallbacks() {
    // Read once, before any listener runs, so both lists act on the same outcome. A status of none
    // is reported as false.
    const bool outcome = _FetchStatus == true;
    // Each list as it stands now, so that a listener that adds or removes one changes the next run only.
    const auto succeeded = TheBaseRemoteConfigManagerState().onFetchSucceeded;
    const auto completed = TheBaseRemoteConfigManagerState().onFetchCompleted;
    if (outcome) Tools::Internal::SafeInvoke(succeeded);
    Tools::Internal::SafeInvoke(completed, outcome);
}

void BaseRemoteConfigManager::InvokePeriodicFetchCallbacks() {
    if (_FetchStatus != true) return;
    // A copy, for the same reason as in InvokeCallbacks: changes made by a listener apply from the
    // next run.
    const auto periodic = TheBaseRemoteConfigManagerState().onPeriodicFetchSucceeded;
    Tools::Internal::SafeInvoke(periodic);
}

void BaseRemoteConfigManager::AddFetchListener(const Listener<void(bool)>& listener) {
    // Once there is a result, true or false, the listener gets it at once and is not added, so a
    // later InvokeCallbacks does not call it.
    if (_FetchStatus) {
        Tools::Internal::SafeInvoke(listener, *_FetchStatus);
        return;
    }
    TheBaseRemoteConfigManagerState().onFetchCompleted += listener;
}

void BaseRemoteConfigManager::RemoveFetchListener(const Listener<void(bool)>& listener) {
    if (!_FetchStatus) TheBaseRemoteConfigManagerState().onFetchCompleted -= listener;
}

void BaseRemoteConfigManager::AddFetchListener(const Listener<void()>& listener) {
    // Unlike the outcome form, a listener given after the first result is neither called nor
    // added.
    if (!_FetchStatus) TheBaseRemoteConfigManagerState().onFetchSucceeded += listener;
}

void BaseRemoteConfigManager::RemoveFetchListener(const Listener<void()>& listener) {
    if (!_FetchStatus) TheBaseRemoteConfigManagerState().onFetchSucceeded -= listener;
}

void BaseRemoteConfigManager::AddPeriodicFetchListener(const Listener<void()>& listener) {
    // Independent of the fetch status, since periodic fetches can succeed again and again; the
    // list stays open for the life of the process.
    TheBaseRemoteConfigManagerState().onPeriodicFetchSucceeded += listener;
}

void BaseRemoteConfigManager::RemovePeriodicFetchListener(const Listener<void()>& listener) {
    TheBaseRemoteConfigManagerState().onPeriodicFetchSucceeded -= listener;
}

void BaseRemoteConfigManager::SaveLastFetchedValues(std::string_view text) {
    // Without a current application the text is dropped silently.
    if (auto* prefs = PrefsIfRunning()) prefs->SetString(LAST_FETCHED_KEY, text);
}

BaseRemoteConfigManager::Values BaseRemoteConfigManager::DeserializeValues(std::string_view text, DuplicateKeys duplicates) {
    Values values;
    // Trimming the whole text also removes white space before the first key and after the last
    // value.
    text = Trim(text);
    if (text.empty()) return values;

    const auto add = [&](std::string_view key, std::string_view value) {
        // try_emplace leaves an existing value alone and reports it, so the duplicate rule is
        // applied before anything is overwritten.
        const auto [place, added] = values.try_emplace(std::string(key), value);
        if (added) return;
        if (duplicates == DuplicateKeys::Fail) throw std::runtime_error("The key " + std::string(key) + " appears twice");
        place->second = value;
    };

    // The text is cut at the separators, and the last line feed of each middle piece divides a
    // value from the next key. Writing | for the separator, "a|x\ny\nb|2" gives the middle piece
    // "x\ny\nb", so a is "x\ny" and b is "2". Values may therefore hold line feeds, but keys may
    // not.
    std::string_view pendingKey;
    std::size_t start = 0;
    std::size_t separator = text.find(KEY_VALUE_SEPARATOR);
    if (separator == std::string_view::npos) {
        // Text with no separator at all is one key with an empty value.
        add(text, {});
        return values;
    }
    pendingKey = text.substr(0, separator);
    start = separator + KEY_VALUE_SEPARATOR.size();
    while ((separator = text.find(KEY_VALUE_SEPARATOR, start)) != std::string_view::npos) {
        const std::string_view piece = text.substr(start, separator - start);
        start = separator + KEY_VALUE_SEPARATOR.size();
        // Two separators in a row are read as one: with | for the separator, "a||1" keeps a as the
        // pending key and gives it "1".
        if (piece.empty()) continue;
        const auto lineFeed = piece.rfind(CONFIG_SEPARATOR);
        if (lineFeed == std::string_view::npos) {
            throw std::runtime_error("The values text has no line feed between the values of " + std::string(pendingKey) +
                                     " and the next key");
        }
        add(pendingKey, piece.substr(0, lineFeed));
        pendingKey = piece.substr(lineFeed + CONFIG_SEPARATOR.size());
    }
    // No key follows the last value, so the rest of the text belongs to it, line feeds included.
    add(pendingKey, text.substr(start));
    return values;
}

std::string BaseRemoteConfigManager::SerializeValues(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string text;
    for (const auto& [key, value] : entries) {
        // A line feed in a value is allowed, because the reader splits at the last one before the
        // next separator. In a key it would move the key's first part into the value before it.
        if (key.find(KEY_VALUE_SEPARATOR) != std::string::npos || key.find(CONFIG_SEPARATOR) != std::string::npos ||
            value.find(KEY_VALUE_SEPARATOR) != std::string::npos) {
            Log::Warning(Tag::DATA, "Remote config value of " + key + " holds a separator and is not cached");
            continue;
        }
        text += key;
        text += KEY_VALUE_SEPARATOR;
        text += value;
        text += CONFIG_SEPARATOR;
    }
    // Removes the separator after the last entry. This takes off one byte, so it relies on
    // CONFIG_SEPARATOR being one byte long.
    if (!text.empty()) text.pop_back();
    return text;
}

void BaseRemoteConfigManager::LoadDefaults() {
    // Cleared first, so a missing resource leaves no defaults from an earlier load.
    TheBaseRemoteConfigManagerState().defaults.clear();
    const auto text = LoadResource(DEFAULTS_RESOURCE);
    if (!text) {
        Log::Severe(Tag::DATA, "The packaged resource " + std::string(DEFAULTS_RESOURCE) +
                                   " is missing: every remote value reads its code default until a fetch");
        throw std::runtime_error("The packaged resource " + std::string(DEFAULTS_RESOURCE) + " is missing");
    }
    try {
        // The map is assigned only after the whole text has parsed, so a duplicate key leaves it
        // empty and the second pass starts afresh. A key given as 1 and then as 2 throws here and
        // ends as 2 below.
        TheBaseRemoteConfigManagerState().defaults = DeserializeValues(*text, DuplicateKeys::Fail);
    } catch (const std::exception& error) {
        // A flaw in one place (a key given twice) does not drop the rest: the values that read are
        // kept, a later one of a key over an earlier one, and the flaw is said in every build.
        Log::Severe(Tag::DATA, "The packaged resource " + std::string(DEFAULTS_RESOURCE) + " does not read whole (" +
                                   error.what() + "); the values that read are kept");
        TheBaseRemoteConfigManagerState().defaults = DeserializeValues(*text, DuplicateKeys::LastWins);
    }
}

void BaseRemoteConfigManager::LoadConditions() {
    ConditionMap& conditions = TheBaseRemoteConfigManagerState().conditions;
    conditions.clear();
    const auto text = LoadResource(CONDITIONS_RESOURCE);
    // This resource is optional, unlike the defaults.
    if (!text) return;
    // Text that is not JSON throws out of this method with the conditions already cleared;
    // EarlyInit's guard deals with it.
    const Tools::JsonObject tree = Tools::CorvaneJson::Deserialize(*text);
    const Tools::JsonList* elements = tree.AsList();
    if (elements == nullptr) {
        Log::Error(Tag::DATA, std::string(CONDITIONS_RESOURCE) + " is not a JSON array; no conditions loaded");
        return;
    }
    for (std::size_t i = 0; i < elements->size(); ++i) {
        const Tools::JsonObject& element = (*elements)[i];
        const Tools::JsonObject* name = element.Find("name");
        const Tools::JsonObject* expression = element.Find("expression");
        const auto nameText = name != nullptr ? name->AsString() : std::nullopt;
        const auto expressionText = expression != nullptr ? expression->AsString() : std::nullopt;
        if (!nameText || !expressionText) {
            Log::Error(Tag::DATA, "Remote config condition " + std::to_string(i) +
                                      " has no name or expression text and is skipped");
            continue;
        }
        const std::string conditionName(*nameText);
        if (conditions.contains(conditionName)) {
            Log::Error(Tag::DATA, "Remote config condition " + conditionName + " is given twice; the first is kept");
            continue;
        }
        conditions.emplace(conditionName, RemoteConfigsDefaultCondition(conditionName, *expressionText));
    }
}

void BaseRemoteConfigManager::LoadLastFetchedValues() {
    Values& cache = TheBaseRemoteConfigManagerState().lastFetched;
    cache.clear();
    auto* prefs = PrefsIfRunning();
    // Without an application the text is empty, which parses to an empty map.
    const std::string text = prefs != nullptr ? prefs->GetString(LAST_FETCHED_KEY) : std::string();
    cache = DeserializeValues(text, DuplicateKeys::LastWins);
}

// This and the two accessors below return the live maps, so a later load or reset shows through a
// reference that a caller kept.
const BaseRemoteConfigManager::Values& BaseRemoteConfigManager::Defaults() { return TheBaseRemoteConfigManagerState().defaults; }
const BaseRemoteConfigManager::Values& BaseRemoteConfigManager::LastFetched() { return TheBaseRemoteConfigManagerState().lastFetched; }
const ConditionMap& BaseRemoteConfigManager::Conditions() { return TheBaseRemoteConfigManagerState().conditions; }

void BaseRemoteConfigManager::SetLastFetchedForTests(std::string key, std::string value) {
    // Replaces an existing entry and touches only the map, not the preference.
    TheBaseRemoteConfigManagerState().lastFetched[std::move(key)] = std::move(value);
}

void BaseRemoteConfigManager::SetDefaultsForTests(std::string_view valuesText) {
    // Parses with the strict duplicate rule before assigning, so a faulty text throws and leaves
    // the previous defaults in place.
    TheBaseRemoteConfigManagerState().defaults = DeserializeValues(valuesText);
}

// Assigns into the same static object, so references to the maps stay valid and see them empty.
// The stored preference and each instance's fetch status are not reset.
void BaseRemoteConfigManager::ResetForTests() { TheBaseRemoteConfigManagerState() = Shared(); }

}  // namespace Lanmere::Corvane::GameData::Internal
