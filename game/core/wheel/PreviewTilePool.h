#pragma once

#include "framework/pools/ObjectPool.h"
#include "game/core/wheel/PreviewTile.h"

namespace Game {

// The wheel context's pool of preview letters (copies of the piece template).
class PiecePool final : public Lanmere::Tandrel::Pool::ObjectPool<Piece> {};

}  // namespace Game
