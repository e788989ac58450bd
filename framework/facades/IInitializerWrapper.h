#pragma once

// What the framework's Initializer facade forwards to: the SDK initializer's loader hold or the
// placeholder. Declared without a namespace, as the system names it.
class IInitializerWrapper {
public:
    virtual ~IInitializerWrapper() = default;

    // True while the SDK still holds the loading screen (consent, identity, cloud data).
    virtual bool LoaderHoldRequired() = 0;
};
