/*
 * Loads, saves and clears the mini-game's record as JSON text in the preference store. Load turns
 * the text into a tree and then into the record, and falls back to CreateDefault when either step
 * fails. Save stamps the caller's record, writes it through ToJson and flushes the store. The
 * service keeps no state of its own, so each call asks for the current store again.
 */
#include "game/minigame/MiniGamePersistenceService.h"

#include <exception>

#include "game/minigame/MiniGameRuntimeData.h"
#include "platform/engine/Application.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/TimeSpan.h"
#include "sdk/core/json/CorvaneJson.h"
#include "sdk/core/json/JsonObject.h"

namespace Game {
namespace {

// Plain ASCII tests, so the result does not depend on the locale.
bool IsWordCharacter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; }

// The SDK's writer spells booleans True and False; this record is read by JSON readers that take
// only JSON's own literals, so the bare words outside strings are lowered.
std::string WithJsonBooleans(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            out += c;
            // An escaped character is copied together with its backslash. Without this the quote
            // in \" would be taken for the end of the string, and text after it could be changed.
            if (c == '\\' && i + 1 < text.size()) {
                out += text[++i];
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
            out += c;
            continue;
        }
        // Only whole words count: True in {"a":True} becomes true, while Trueish or xTrue stays as
        // it is.
        const bool atWord = i == 0 || !IsWordCharacter(text[i - 1]);
        for (const std::string_view word : {std::string_view("True"), std::string_view("False")}) {
            if (atWord && text.substr(i, word.size()) == word &&
                (i + word.size() == text.size() || !IsWordCharacter(text[i + word.size()]))) {
                out += word == "True" ? "true" : "false";
                // One less than the word's length, because the loop's own ++i steps over the last
                // letter.
                i += word.size() - 1;
                // Leaves the inner loop and skips the plain copy below, which would add a letter
                // after the replaced word.
                goto next;
            }
        }
        out += c;
    next:;
    }
    return out;
}

}  // namespace

std::int64_t MiniGamePersistenceService::UtcNowUnixSeconds() {
    // Integer division drops the part of a second.
    return (Platform::DateTime::UtcNow().Ticks() - Platform::DateTime::UnixEpochTicks) / Platform::TimeSpan::TicksPerSecond;
}

MiniGameRuntimeData MiniGamePersistenceService::CreateDefault() {
    MiniGameRuntimeData data;
    data.EnsureAttemptCountsArray();
    data.lastUpdatedUnixTime = UtcNowUnixSeconds();
    return data;
}

MiniGameRuntimeData MiniGamePersistenceService::Load() const {
    auto* preferences = Platform::Engine::Application::CurrentPreferences();
    const std::string text = preferences != nullptr ? preferences->GetString(PREF_KEY, "") : std::string();
    if (text.empty()) return CreateDefault();
    MiniGameRuntimeData data;
    try {
        const Lanmere::Corvane::Tools::JsonObject tree = Lanmere::Corvane::Tools::CorvaneJson::Deserialize(text);
        // Text can be valid JSON without being an object, for instance a bare number, and such
        // text cannot fill the record.
        if (tree.AsMap() == nullptr) return CreateDefault();
        data = Lanmere::Corvane::Tools::CorvaneJson::ConvertTo<MiniGameRuntimeData>(tree);
    } catch (const std::exception&) {
        // Catches failures of the parser and of the conversion alike; a half-filled record is
        // thrown away rather than returned.
        return CreateDefault();
    }
    data.EnsureAttemptCountsArray();
    return data;
}

std::string MiniGamePersistenceService::ToJson(const MiniGameRuntimeData& data) {
    return WithJsonBooleans(Lanmere::Corvane::Tools::CorvaneJson::Serialize(data));
}

void MiniGamePersistenceService::Save(MiniGameRuntimeData* data) const {
    if (data == nullptr) return;
    data->EnsureAttemptCountsArray();
    // The caller's record is stamped before the store is looked up, so it changes even when there
    // is no store to write to.
    data->lastUpdatedUnixTime = UtcNowUnixSeconds();
    auto* preferences = Platform::Engine::Application::CurrentPreferences();
    if (preferences == nullptr) return;
    preferences->SetString(PREF_KEY, ToJson(*data));
    preferences->Save();
}

void MiniGamePersistenceService::Clear() const {
    if (auto* preferences = Platform::Engine::Application::CurrentPreferences()) preferences->DeleteKey(PREF_KEY);
}

}  // namespace Game
