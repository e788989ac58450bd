#pragma once

#include <string>

namespace Platform::Engine {

// What the engine knows of the device: its model name as the platform reports it ("" on the
// desktop). The display or a test sets it. Main thread only.
class SystemInfo {
public:
    SystemInfo() = delete;

    static const std::string& DeviceModel() { return Model(); }
    static void SetDeviceModel(std::string model) { Model() = std::move(model); }

private:
    static std::string& Model() {
        static std::string model;
        return model;
    }
};

}  // namespace Platform::Engine
