#pragma once
#include "platform/runtime/Clock.h"
