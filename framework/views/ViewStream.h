#pragma once

#include "framework/streams/Stream.h"

namespace Lanmere::Tandrel::View {

// The view queue of a viewer: one step per queued view, in ascending queue priority. Single use:
// when it finishes its followers are dropped, and the viewer plays it again for the next view.
class ViewStream : public Stream {};

}  // namespace Lanmere::Tandrel::View
