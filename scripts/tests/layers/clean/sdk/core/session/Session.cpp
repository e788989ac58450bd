#include "sdk/core/user/User.h"
#include "sdk/core/logging/Log.h"
