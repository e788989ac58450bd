#include "game/profile/language/SoviLanguage.h"

namespace Game {

std::string_view SoviLanguageName(SoviLanguage language) {
    switch (language) {
        case SoviLanguage::English: return "English";
        case SoviLanguage::French: return "French";
        case SoviLanguage::German: return "German";
        case SoviLanguage::Hungarian: return "Hungarian";
        case SoviLanguage::Indonesian: return "Indonesian";
        case SoviLanguage::Italian: return "Italian";
        case SoviLanguage::Polish: return "Polish";
        case SoviLanguage::PortuguesePortugal: return "PortuguesePortugal";
        case SoviLanguage::Russian: return "Russian";
        case SoviLanguage::Spanish: return "Spanish";
        case SoviLanguage::Turkish: return "Turkish";
        case SoviLanguage::Ukrainian: return "Ukrainian";
        case SoviLanguage::Portuguese: return "Portuguese";
        case SoviLanguage::Unknown: break;
    }
    return "Unknown";
}

}  // namespace Game
