#include "game/GameTypes.h"
#include "game/shell/events/LevelBeginEvent.h"
