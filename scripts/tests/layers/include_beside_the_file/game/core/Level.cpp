#include "game/core/Level.h"

#include "LevelSet.h"
