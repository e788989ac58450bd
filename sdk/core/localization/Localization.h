#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/core/config/Language.h"
#include "sdk/core/json/JsonMarkers.h"
#include "sdk/core/json/TextTable.h"
#include "sdk/core/listeners/ListenerControlExtensions.h"

namespace Lanmere::Corvane::Tools {

// The app's texts by key in the current language. An object of this class is one language's text
// table, a packaged resource {"TextDict": {key: text}}; DeveloperData::LocalizationData names the
// table of each language the app offers. The static side chooses the language (the one stored
// under LANGUAGE_KEY while the app still offers it, else the device's language when offered, else
// English), answers a missing key with "%@" (no fallback to English per key), and tells the
// listeners of each key its new text when the language changes. Tables are read on first use and
// kept for the process. Main thread only.
class Localization {
public:
    static constexpr std::string_view LANGUAGE_KEY = "CRV.Localization.Language";
    static constexpr std::string_view MISSING_TEXT = "%@";

    using TextListener = Listener<void(const std::string&)>;

    TextTable TextDict;

    template <class V>
    void Describe(V& v) {
        v(JsonSerializable());
        v("TextDict", TextDict);
    }

    // The current language's table, chosen at the first use. Throws MissingTableException when the
    // chosen language (English as the last resort) has no readable table.
    static const Localization& Instance();

    static std::string GetText(std::string_view key);
    // "%@" when the language has no table or the table has no such key.
    static std::string GetText(std::string_view key, GameData::Language language);

    static GameData::Language GetLanguage();
    // Logs a warning under "LOCAL" and changes nothing when the language has no table or is the
    // current one; otherwise stores it, and when its table differs from the current one switches
    // and sends every key with listeners its new text.
    static void SetLanguage(GameData::Language language);
    // The languages with a table, in the configuration's order.
    static std::vector<GameData::Language> GetAvailableLanguages();

    static void AddListener(const std::string& key, const TextListener& listener);
    // Removes the listener's last occurrence from the key's list.
    static void RemoveListener(const std::string& key, const TextListener& listener);

    // The start-up check: true when English has a table that can be read. Otherwise logs an error
    // under "LOCAL" saying so, and answers false, so that a build without its English texts fails at
    // start-up rather than at its first text.
    static bool CheckEnglishTable();

    // Test fixtures: forgets the current table, the loaded tables and every listener.
    static void ResetForTests();

    // Raised by Instance when the language it must use has no readable table.
    class MissingTableException : public std::out_of_range {
    public:
        explicit MissingTableException(const std::string& message) : std::out_of_range(message) {}
    };

private:
    static void InvokeCallbacks();
};

}  // namespace Lanmere::Corvane::Tools
