#include "../../platform/runtime/Clock.h"
