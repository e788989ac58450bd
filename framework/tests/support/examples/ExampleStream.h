#pragma once

#include "framework/streams/Stream.h"

// The stream of the stream example: single use, so its followers are dropped when it finishes.
class ExampleStream : public Lanmere::Tandrel::Stream {};
