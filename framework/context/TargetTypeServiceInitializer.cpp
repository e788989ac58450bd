#include "framework/context/TargetTypeServiceInitializer.h"

#include <stdexcept>
#include <string>

namespace Lanmere::Tandrel {

ServiceInitializer* TargetTypeServiceInitializer::Main() const {
    auto* main = initializersRef->Find(mainInitializerType);
    return main != nullptr ? main->get() : nullptr;
}

// Once the registration's instance exists its main record is gone; the store finds the instance
// before it would ask a forwarding record again.
bool TargetTypeServiceInitializer::IsInitialized() const {
    ServiceInitializer* main = Main();
    return main == nullptr || main->IsInitialized();
}

bool TargetTypeServiceInitializer::IsLazy() const {
    ServiceInitializer* main = Main();
    return main == nullptr || main->IsLazy();
}

ServiceInstance TargetTypeServiceInitializer::CreateInstance() {
    ServiceInitializer* main = Main();
    if (main == nullptr) {
        throw std::logic_error("The registration of '" + mainInitializerType.ToString() + "' is already created.");
    }
    return main->CreateInstance();
}

}  // namespace Lanmere::Tandrel
