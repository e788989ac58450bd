#include "sdk/core/session/Session.h"
