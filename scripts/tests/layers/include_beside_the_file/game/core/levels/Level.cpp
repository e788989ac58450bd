#include "game/core/levels/Level.h"

#include "LevelSet.h"
