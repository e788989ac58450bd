#pragma once

#include <span>

namespace Platform::Engine {

// The window a spectrum's samples are weighed with before the transform.
enum class FFTWindow { Rectangular, Triangle, Hamming, Hanning, Blackman, BlackmanHarris };

// The magnitude spectrum of a block of samples, by our own radix-2 FFT: `samples` holds twice as
// many values as `spectrum` (a power of two, 64 to 8192 bins); bin k is the frequency
// k x rate / samples.size(). Magnitudes are scaled by the window's sum, so that a full-scale sine
// on a bin reads about 0.5 there whatever the window. A size that is no power of two or out of range
// answers false and leaves `spectrum` zero. The working buffers are kept per thread and grow only
// when a larger block comes, so a steady caller allocates nothing after its first call.
class FrequencyAnalyzer {
public:
    FrequencyAnalyzer() = delete;

    static constexpr int MinBins = 64;
    static constexpr int MaxBins = 8192;

    static bool Compute(std::span<const float> samples, std::span<float> spectrum, FFTWindow window);
    // The window's weight of sample n of a block of size n (0 <= i < n).
    static float Weight(FFTWindow window, int i, int n);
};

}  // namespace Platform::Engine
