#pragma once

#include <string>
#include <vector>

#include "sdk/core/config/Language.h"
#include "sdk/core/json/JsonMarkers.h"

namespace Lanmere::Corvane::Core {

// Which text table serves which language: the languages the app offers, in the order given, each
// with the resource path of its table (a record {"TextDict": {key: text}}, read by Localization).
// Part of a configuration asset; read-only at run time.
//
//     "LocalizationData": {"Tables": [{"Language": "English", "Table": "Localization/English"}]}
class LocalizationData {
public:
    struct Entry {
        GameData::Language Language = GameData::Language::English;
        std::string Table;  // resource path of the language's table

        template <class V>
        void Describe(V& v) {
            v(Tools::JsonSerializable());
            v("Language", Language);
            v("Table", Table);
        }
    };

    std::vector<Entry> Tables;

    // Whether the language has a table.
    bool Contains(GameData::Language language) const { return TablePath(language) != nullptr; }
    // The resource path of the language's table (the first entry of that language), or nullptr.
    const std::string* TablePath(GameData::Language language) const;
    // The languages with a table, in the order given, each once.
    std::vector<GameData::Language> Languages() const;

    template <class V>
    void Describe(V& v) {
        v(Tools::JsonSerializable());
        v("Tables", Tables);
    }
};

}  // namespace Lanmere::Corvane::Core
