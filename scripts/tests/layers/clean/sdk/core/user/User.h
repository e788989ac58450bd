#pragma once
#include "sdk/core/json/Reader.h"
