#include "game/core/wheel/WheelView.h"
