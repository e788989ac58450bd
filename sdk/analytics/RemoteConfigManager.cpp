/*
 * Answers typed reads of remote values: a read takes the key's text from the one manager behind
 * Instance() and converts it, giving the caller's default when there is no value. Instance() picks
 * that manager on first use and keeps it, so the SDK's types must be registered before the first
 * read. The reads of the key objects, at the end, pass through the same functions with neutral
 * defaults.
 */
#include "sdk/analytics/RemoteConfigManager.h"

#include <memory>

#include "platform/engine/Application.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/TypeRegistry.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/analytics/RemoteConfigManagerPlaceholder.h"

namespace Lanmere::Corvane::GameData {
namespace {

// A function-local static, so it is ready at first use whatever the order of static
// initialisation. Instance() fills it and ResetInstance() empties it.
std::unique_ptr<Internal::BaseRemoteConfigManager>& HeldRemoteConfigManager() {
    static std::unique_ptr<Internal::BaseRemoteConfigManager> instance;
    return instance;
}

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n\f\v");
    return text.substr(first, last - first + 1);
}

// An invariant number in any style: blanks, a sign or parentheses for a negative number, the
// currency sign, thousands commas in the whole part, a decimal point, an exponent.
std::optional<float> ParseFloatAnyStyle(std::string_view text) {
    constexpr std::string_view currency = "\xC2\xA4";  // U+00A4, the invariant currency sign
    std::string cleaned;
    cleaned.reserve(text.size());
    bool negative = false;
    text = Trim(text);
    // Parentheses mean a negative number: "(1,234.5)" loses them here and its comma below, parses
    // as 1234.5 and returns -1234.5.
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')') {
        negative = true;
        text = Trim(text.substr(1, text.size() - 2));
    }
    bool inWholePart = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.substr(i, currency.size()) == currency) {
            i += currency.size() - 1;
            continue;
        }
        const char c = text[i];
        // Commas are dropped wherever they stand in the whole part, so "1,2,3" reads as 123; after
        // a point or an exponent they stay in and reach the parser.
        if (c == ',' && inWholePart) continue;
        if (c == '.' || c == 'e' || c == 'E') inWholePart = false;
        cleaned += c;
    }
    // A sign inside parentheses is refused; otherwise "(-5)" would be negated twice and give 5.
    if (negative && !cleaned.empty() && (cleaned.front() == '-' || cleaned.front() == '+')) return std::nullopt;
    const auto value = Platform::NumberText::TryParseSingle(cleaned);
    if (value && negative) return -*value;
    return value;
}

// The letter n is not accepted, so a text such as null goes on to the parser in ConvertsToNothing
// instead of passing for a value.
bool StartsJsonValue(char c) {
    return c == '{' || c == '[' || c == '"' || c == '-' || c == 't' || c == 'f' || (c >= '0' && c <= '9');
}

}  // namespace

Internal::BaseRemoteConfigManager& RemoteConfigManager::Instance() {
    auto& instance = HeldRemoteConfigManager();
    if (instance == nullptr) {
        const auto& registry = Platform::TypeRegistry::Global();
        // The service type is only looked up; the bridge type is the one created. If either step
        // yields nothing, the placeholder fills the gap, so there is an object to dereference.
        if (registry.Find(ServiceTypeName) != nullptr) {
            instance = registry.Create<Internal::BaseRemoteConfigManager>(BridgeTypeName);
        }
        if (instance == nullptr) instance = std::make_unique<Internal::RemoteConfigManagerPlaceholder>();
    }
    return *instance;
}

std::string RemoteConfigManager::LastSuccessfulFetchVersion() {
    auto* app = Platform::Engine::Application::TryCurrent();
    return app != nullptr ? app->Preferences().GetString(LAST_SUCCESSFUL_FETCH_VERSION) : std::string();
}

// A value that is present but not a known word gives false, not the default: "yes" with a default
// of true is false, and " TRUE " is true.
bool RemoteConfigManager::GetBoolValue(std::string_view key, bool defaultValue) {
    const auto text = Instance().GetValue(key);
    if (!text) return defaultValue;
    std::string lowered(*text);
    for (char& c : lowered) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    const std::string_view word = Trim(lowered);
    return word == "true" || word == "on" || word == "1";
}

// Unlike the bool read, text that does not parse gives the default.
std::int32_t RemoteConfigManager::GetIntValue(std::string_view key, std::int32_t defaultValue) {
    const auto text = Instance().GetValue(key);
    if (!text) return defaultValue;
    return Platform::NumberText::TryParseInt32(*text).value_or(defaultValue);
}

float RemoteConfigManager::GetFloatValue(std::string_view key, float defaultValue) {
    const auto text = Instance().GetValue(key);
    if (!text) return defaultValue;
    return ParseFloatAnyStyle(*text).value_or(defaultValue);
}

std::string RemoteConfigManager::GetStringValue(std::string_view key, std::string defaultValue) {
    auto text = Instance().GetValue(key);
    return text ? std::move(*text) : std::move(defaultValue);
}

std::vector<Tools::JsonObject> RemoteConfigManager::GetJsonArray(std::string_view key,
                                                                 std::vector<Tools::JsonObject> defaultValue) {
    return ReadJson(key, std::move(defaultValue), "<GetJsonArray>");
}

std::map<std::string, Tools::JsonObject> RemoteConfigManager::GetJsonDictionary(
    std::string_view key, std::map<std::string, Tools::JsonObject> defaultValue) {
    return ReadJson(key, std::move(defaultValue), "<GetJsonDictionary>");
}

// Takes the map out of the parsed tree instead of building a std::map, which would sort the
// entries by key. Gives nothing when the root is not a map.
std::optional<Tools::JsonMap> RemoteConfigManager::GetJsonDictionaryInOrder(std::string_view key) {
    Tools::JsonObject tree = ReadJson(key, Tools::JsonObject(), "<GetJsonDictionary>");
    if (Tools::JsonMap* map = tree.AsMap()) return std::move(*map);
    return std::nullopt;
}

std::string RemoteConfigManager::GetServiceLog() {
    const auto status = FetchStatus();
    // Three states: a status not yet set prints as empty text, otherwise True or False.
    return "fetch status: " + std::string(!status ? "" : *status ? "True" : "False") +
           "\nlast successful fetch version: " + LastSuccessfulFetchVersion();
}

void RemoteConfigManager::LogNullValue(std::string_view readName, std::string_view key, std::string_view text) {
    Analytics::CrashlyticsLog(std::string(readName) + " Deserialized value is null: " + std::string(key) + ": " +
                              std::string(text));
}

bool RemoteConfigManager::ConvertsToNothing(std::string_view text) {
    const std::string_view trimmed = Trim(text);
    if (trimmed.empty()) return true;
    // A first character that can begin a value settles the answer without a parse.
    if (StartsJsonValue(trimmed.front())) return false;
    return Tools::CorvaneJson::Deserialize(trimmed).IsNull();
}

// References handed out by Instance() dangle after this; its next call chooses a manager afresh.
void RemoteConfigManager::ResetInstance() {
    HeldRemoteConfigManager().reset();
    Internal::BaseRemoteConfigManager::ResetForTests();
}

bool RCInternal::GetBoolValue() const { return RemoteConfigManager::GetBoolValue(_value, false); }
std::int32_t RCInternal::GetIntValue() const { return RemoteConfigManager::GetIntValue(_value, 0); }
float RCInternal::GetFloatValue() const { return RemoteConfigManager::GetFloatValue(_value, 0.0f); }
std::string RCInternal::GetStringValue() const { return RemoteConfigManager::GetStringValue(_value, {}); }
std::vector<Tools::JsonObject> RCInternal::GetJsonArray() const { return RemoteConfigManager::GetJsonArray(_value, {}); }
std::map<std::string, Tools::JsonObject> RCInternal::GetJsonDictionary() const {
    return RemoteConfigManager::GetJsonDictionary(_value, {});
}

}  // namespace Lanmere::Corvane::GameData
