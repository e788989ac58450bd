#include <gtest/gtest.h>
#include "sdk/core/startup/Start.h"
