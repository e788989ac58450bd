#include "game/core/board/BoardView.h"
