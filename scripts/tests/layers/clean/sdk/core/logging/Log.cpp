#include "sdk/core/base/Flags.h"
#include "sdk/core/json/Reader.h"
