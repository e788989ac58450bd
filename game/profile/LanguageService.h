#pragma once

#include <string>
#include <utility>

namespace Game {

// Stand-in of the language service, as far as the level sources and the board use it: the level-set name of the
// current language ("English" unless set), which names the folders of level and set assets, and
// the clearing of the three level caches on a language change (the cached records carry no
// language). Language choice, cultures and the selection popup come with the profile screens.
class LanguageService {
public:
    static constexpr const char* FALLBACK_LANGUAGE = "English";

    // The current language's level-set name; "English" when the language has none.
    std::string GetLanguageName() const { return languageName_.empty() ? FALLBACK_LANGUAGE : languageName_; }
    // Makes `name` the current level-set name ("" for a language without one).
    void SetLanguageName(std::string name) { languageName_ = std::move(name); }

    // Stores an empty level under "NormalLevelCache", "DailyLevelCache" and "ArenaLevelCache" in
    // the "LevelData" domain, each only when present, so that no level id matches them.
    void DeleteCachedLevels();

    // The current language's culture tag, by which texts are sorted ("en-US" unless set).
    const std::string& GetCultureName() const { return cultureName_; }
    void SetCultureName(std::string name) { cultureName_ = std::move(name); }

private:
    std::string languageName_;
    std::string cultureName_ = "en-US";
};

}  // namespace Game
