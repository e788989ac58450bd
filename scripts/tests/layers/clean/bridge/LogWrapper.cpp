#include "framework/events/Bus.h"
#include "sdk/core/logging/Log.h"
