#include "sdk/core/logging/Log.h"
#include "sdk/core/startup/Initializer.h"
