#pragma once

namespace Lanmere::Tandrel {

// The stream interface: a step of a stream ends by calling End().
class IStream {
public:
    virtual ~IStream() = default;
    virtual void End() = 0;
};

}  // namespace Lanmere::Tandrel
