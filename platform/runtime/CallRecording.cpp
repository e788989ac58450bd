/*
 * Keeps one atomic count of open recordings: recording is on while the count is above zero, and a
 * surplus End leaves it at zero.
 */
#include "platform/runtime/CallRecording.h"

#include <atomic>

namespace Platform {
namespace {

std::atomic<int> theCallRecorders = 0;

}  // namespace

bool CallRecording::IsOn() { return theCallRecorders > 0; }

void CallRecording::Begin() { ++theCallRecorders; }

void CallRecording::End() {
    if (theCallRecorders.load() > 0) --theCallRecorders;
}

}  // namespace Platform
