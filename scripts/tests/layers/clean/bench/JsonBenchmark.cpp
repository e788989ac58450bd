#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include "game/core/Level.h"
