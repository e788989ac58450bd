/*
 * Computes a magnitude spectrum by weighting real samples with a window, running a complex FFT
 * over them and scaling the first half of the result. Compute checks the sizes, has the calling
 * thread's Workspace prepare its tables, fills the data and transforms it in place. The tables
 * stay between calls and are rebuilt only when the block size or window changes, so Prepare must
 * run before the data is filled and Transform after.
 */
#include "platform/engine/FrequencyAnalyzer.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace Platform::Engine {
namespace {

// A power of two has a single bit set, so clearing its lowest set bit leaves zero: 64 & 63 is 0,
// while 96 & 95 is 64. Zero would pass that test and is excluded first.
bool PowerOfTwo(std::size_t n) { return n != 0 && (n & (n - 1)) == 0; }

// The per-thread buffers of one transform size: the windowed samples and the twiddle factors.
struct Workspace {
    std::size_t size = 0;
    FFTWindow window = FFTWindow::Rectangular;
    std::vector<std::complex<float>> data;
    std::vector<std::complex<float>> twiddles;
    std::vector<float> weights;
    float weightSum = 0;

    void Prepare(std::size_t n, FFTWindow kind) {
        if (n != size) {
            size = n;
            data.assign(n, {});
            twiddles.resize(n / 2);
            for (std::size_t k = 0; k < n / 2; ++k) {
                const double angle = -2.0 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(n);
                twiddles[k] = {static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))};
            }
            weights.resize(n);
            // A negative sum marks the weights as stale, so a new size recomputes them below even
            // when the window kind is unchanged.
            weightSum = -1;
        }
        if (weightSum < 0 || kind != window) {
            window = kind;
            weightSum = 0;
            for (std::size_t i = 0; i < n; ++i) {
                weights[i] = FrequencyAnalyzer::Weight(kind, static_cast<int>(i), static_cast<int>(n));
                weightSum += weights[i];
            }
        }
    }

    // In-place iterative radix-2 transform of `data`.
    void Transform() {
        const std::size_t n = size;
        // Bit-reversal reordering: j counts upwards with its bits mirrored, the inner loop
        // carrying from the top bit down. For n = 8, i = 1 pairs with j = 4 and i = 3 with j = 6;
        // the i < j test swaps each pair once, since a second swap would undo it.
        for (std::size_t i = 1, j = 0; i < n; ++i) {
            std::size_t bit = n >> 1;
            for (; (j & bit) != 0; bit >>= 1) j ^= bit;
            j ^= bit;
            if (i < j) std::swap(data[i], data[j]);
        }
        for (std::size_t length = 2; length <= n; length <<= 1) {
            const std::size_t half = length / 2;
            // The twiddle table is made for the full size, so shorter stages step through it: with
            // n = 128 and length = 8 the stride is 16 and k uses entries 0, 16, 32 and 48.
            const std::size_t stride = n / length;
            for (std::size_t start = 0; start < n; start += length) {
                for (std::size_t k = 0; k < half; ++k) {
                    const std::complex<float> odd = data[start + k + half] * twiddles[k * stride];
                    data[start + k + half] = data[start + k] - odd;
                    data[start + k] += odd;
                }
            }
        }
    }
};

}  // namespace

// Position x runs from 0 at the first sample to 1 at the last, which makes the windows symmetric.
// Dividing by n - 1 is why blocks of one sample or fewer return early.
float FrequencyAnalyzer::Weight(FFTWindow window, int i, int n) {
    if (n <= 1) return 1;
    const double x = static_cast<double>(i) / static_cast<double>(n - 1);
    const double tau = 2.0 * std::numbers::pi;
    switch (window) {
        case FFTWindow::Rectangular: return 1;
        case FFTWindow::Triangle: return static_cast<float>(1.0 - std::abs(2.0 * x - 1.0));
        case FFTWindow::Hamming: return static_cast<float>(0.54 - 0.46 * std::cos(tau * x));
        case FFTWindow::Hanning: return static_cast<float>(0.5 - 0.5 * std::cos(tau * x));
        case FFTWindow::Blackman: return static_cast<float>(0.42 - 0.5 * std::cos(tau * x) + 0.08 * std::cos(2 * tau * x));
        case FFTWindow::BlackmanHarris:
            return static_cast<float>(0.35875 - 0.48829 * std::cos(tau * x) + 0.14128 * std::cos(2 * tau * x) -
                                      0.01168 * std::cos(3 * tau * x));
    }
    return 1;
}

bool FrequencyAnalyzer::Compute(std::span<const float> samples, std::span<float> spectrum, FFTWindow window) {
    std::fill(spectrum.begin(), spectrum.end(), 0.0f);
    const std::size_t bins = spectrum.size();
    if (!PowerOfTwo(bins) || bins < static_cast<std::size_t>(MinBins) || bins > static_cast<std::size_t>(MaxBins) ||
        samples.size() != bins * 2) {
        return false;
    }
    thread_local Workspace work;
    work.Prepare(samples.size(), window);
    for (std::size_t i = 0; i < samples.size(); ++i) work.data[i] = {samples[i] * work.weights[i], 0.0f};
    work.Transform();
    const float scale = work.weightSum > 0 ? 1.0f / work.weightSum : 0.0f;
    // Real input gives a mirrored upper half, so the first half is enough. With 128 rectangular
    // weights the sum is 128, and a full-scale sine on a bin has magnitude 64, which reads 0.5.
    for (std::size_t k = 0; k < bins; ++k) spectrum[k] = std::abs(work.data[k]) * scale;
    return true;
}

}  // namespace Platform::Engine
