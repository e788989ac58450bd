#pragma once

#include "framework/streams/Stream.h"

// A stream that keeps its followers from one run to the next.
class ExampleMultipleUseStream : public Lanmere::Tandrel::Stream {
public:
    bool IsMultipleUse() const override { return true; }
};
