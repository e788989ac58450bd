#pragma once

namespace Lanmere::Corvane::Tools::Internal {

// The platform service that covers the bottom of the screen with a native view, below the banner:
// Create(height) makes it with a height in pixels, Destroy removes it, Show and Hide switch it.
// Platforms without such a view have no implementation (the service lookup then finds none).
// Main thread.
class BaseBottomAreaBlocker {
public:
    virtual ~BaseBottomAreaBlocker() = default;
    virtual void Create(int height) = 0;
    virtual void Destroy() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

// The Android implementation: the device's native bottom view (Platform::Services::BottomScreenBlocker).
class BottomAreaBlockerAndroid final : public BaseBottomAreaBlocker {
public:
    void Create(int height) override;
    void Destroy() override;
    void Show() override;
    void Hide() override;
};

}  // namespace Lanmere::Corvane::Tools::Internal
