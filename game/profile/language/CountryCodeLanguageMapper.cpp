#include "game/profile/language/CountryCodeLanguageMapper.h"

namespace Game {

std::string CountryCodeLanguageMapper::GetLocalizedName(SoviLanguage language) {
    switch (language) {
        case SoviLanguage::English: return "English";
        case SoviLanguage::French: return "Fran\u00e7ais";
        case SoviLanguage::German: return "Deutsch";
        case SoviLanguage::Hungarian: return "Magyar";
        case SoviLanguage::Indonesian: return "Bahasa Indonesia";
        case SoviLanguage::Italian: return "Italiano";
        case SoviLanguage::Polish: return "Polski";
        case SoviLanguage::PortuguesePortugal: return "Portugu\u00eas (Portugal)";
        case SoviLanguage::Russian: return "\u0420\u0443\u0441\u0441\u043a\u0438\u0439";
        case SoviLanguage::Spanish: return "Espa\u00f1ol";
        case SoviLanguage::Turkish: return "T\u00fcrk\u00e7e";
        case SoviLanguage::Ukrainian: return "\u0423\u043a\u0440\u0430\u0457\u043d\u0441\u044c\u043a\u0430";
        case SoviLanguage::Portuguese: return "Portugu\u00eas";
        case SoviLanguage::Unknown: break;
    }
    return std::string(SoviLanguageName(language));
}

}  // namespace Game
