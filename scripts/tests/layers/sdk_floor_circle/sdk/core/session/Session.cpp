#include "sdk/core/user/User.h"
