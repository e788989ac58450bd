/*
 * Fetches text from the SDK tables and can swap a missing one for its key.
 */
#include "game/shell/localization/SoviLocalization.h"

#include "framework/facades/SuperUser.h"
#include "sdk/core/localization/Localization.h"

namespace Game {

std::string SoviLocalization::GetText(std::string_view key) {
    std::string text = Lanmere::Corvane::Tools::Localization::GetText(key);
    // A missing key is recognised by its text alone, so a real text of "%@" counts as missing too.
    if (text == NON_EXISTENT_TEXT && Lanmere::Tandrel::Corvane::SuperUser::IsActive() && DebugMode) {
        return std::string(key);
    }
    return text;
}

}  // namespace Game
