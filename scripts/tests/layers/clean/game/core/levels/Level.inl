#include "bridge/LogWrapper.h"
