#include "platform/runtime/CallRecording.h"

namespace Platform {
namespace {

int theCallRecorders = 0;

}  // namespace

bool CallRecording::IsOn() { return theCallRecorders > 0; }

void CallRecording::Begin() { ++theCallRecorders; }

void CallRecording::End() {
    if (theCallRecorders > 0) --theCallRecorders;
}

}  // namespace Platform
