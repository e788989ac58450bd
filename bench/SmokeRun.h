#pragma once

#include <cstdlib>

// A count of iterations or repetitions fixed in a benchmark's code, or `smoke` in the ctest smoke
// runs (bench/CMakeLists.txt sets SOVI_BENCH_SMOKE there), which only show that the program works.
inline int FixedCount(int count, int smoke = 1) { return std::getenv("SOVI_BENCH_SMOKE") != nullptr ? smoke : count; }
