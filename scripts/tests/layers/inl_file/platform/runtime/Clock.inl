#include "game/core/Level.h"
