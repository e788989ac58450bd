#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <utility>
#include <vector>

#include "bench/GameBench.h"
#include "game/shell/sorting/CanvasOrderHelper.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/display/Renderer.h"
#include "platform/engine/Screen.h"

// A game bench on a 390 × 844 phone screen that draws its frames off screen: the layers' types and
// the engine's sorting layers are registered before the bench's contexts are made; then the screen
// is set to the phone's size, which the display matches.
class PhoneFrameBench {
public:
    static constexpr int WIDTH = 390;
    static constexpr int HEIGHT = 844;

    PhoneFrameBench(GameBench::Installation project, GameBench::Installation scene)
        : bench((Prepare(), std::move(project)), std::move(scene)), display(WIDTH, HEIGHT) {
        Platform::Engine::Screen::SetResolution(WIDTH, HEIGHT);   // the screen is the application's
    }

    GameBench bench;
    Platform::Display::OffscreenDisplay display;

private:
    static void Prepare() {
        RegisterLayerTypesQuietly();
        Game::CanvasOrderHelper::AddEngineSortingLayers();
    }
};

// Times frames of a benchmark loop, each an application step and an off-screen draw (after the
// frame's input, when given: a tap's handler, say), and reports their medians in microseconds
// ("median_us" for the whole frame, "draw_median_us" for the draw), the worst whole frame
// ("worst_us") and the last frame's draw calls.
class FrameMedians {
public:
    void Frame(GameBench& bench, Platform::Display::OffscreenDisplay& display, double seconds, const std::function<void()>& input = {}) {
        const auto start = std::chrono::steady_clock::now();
        if (input) input();
        bench.App().Step(seconds);
        const auto drawn = std::chrono::steady_clock::now();
        display.Draw();
        const auto end = std::chrono::steady_clock::now();
        frames_.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        draws_.push_back(std::chrono::duration<double, std::micro>(end - drawn).count());
    }

    void Report(benchmark::State& state, Platform::Display::OffscreenDisplay& display) {
        if (frames_.empty()) return;
        state.counters["worst_us"] = *std::max_element(frames_.begin(), frames_.end());
        state.counters["median_us"] = Median(frames_);
        state.counters["draw_median_us"] = Median(draws_);
        state.counters["draw calls"] = display.GetRenderer().DrawCalls();
    }

private:
    static double Median(std::vector<double>& values) {
        std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
        return values[values.size() / 2];
    }

    std::vector<double> frames_;
    std::vector<double> draws_;
};
