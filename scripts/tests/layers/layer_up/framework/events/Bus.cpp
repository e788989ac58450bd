#include "sdk/core/json/Reader.h"
