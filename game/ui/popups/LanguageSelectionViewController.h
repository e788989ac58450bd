// Stand-in: opens the language selection popup (comes with the profile)
#pragma once

namespace Game {

// Stand-in of the controller of the language selection popup, registered by the game scene; it does nothing until the
// profile and settings brings it.
class LanguageSelectionViewController {};

}  // namespace Game
