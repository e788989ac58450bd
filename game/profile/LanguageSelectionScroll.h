#pragma once

#include "game/shell/scroll/VirtualScroll.h"
#include "game/ui/buttons/SelectionButtonView.h"
#include "platform/engine/Component.h"

namespace Game {

// The recycling list of the language choice's rows.
class LanguageSelectionScroll final : public Platform::Engine::Cloneable<LanguageSelectionScroll, VirtualScroll<SelectionButtonView>> {};

}  // namespace Game
