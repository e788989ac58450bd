#pragma once

namespace Platform::Tween {

// How a tween with more than one cycle runs its cycles: each from the start (Restart), forward and
// backward alternately (Yoyo), or each continuing from where the previous one ended, adding the
// tween's change once more per cycle (Incremental; a sequence runs it as Restart).
enum class LoopType {
    Restart = 0,
    Yoyo = 1,
    Incremental = 2,
};

}  // namespace Platform::Tween
