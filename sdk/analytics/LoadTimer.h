#pragma once

namespace Lanmere::Corvane::Tools::Misc {

// A load-time measure offered to the game: Start notes the real time since start-up, Stop logs
// "load_time" with "dur", the seconds since Start (a 32-bit float). Main thread.
class LoadTimer {
public:
    LoadTimer() = delete;

    static void Start();
    static void Stop();
};

}  // namespace Lanmere::Corvane::Tools::Misc
