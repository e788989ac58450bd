#pragma once

#include "game/quest/KoiSelectionCard.h"
#include "game/shell/scroll/VirtualScroll.h"
#include "platform/engine/Component.h"

namespace Game {

// The recycling grid of the koi selection's cards (the koi collection).
class KoiCollectionScroll final : public Platform::Engine::Cloneable<KoiCollectionScroll, VirtualScroll<KoiSelectionCard>> {};

}  // namespace Game
