#include "framework/context/ServiceInitializer.h"

#include "framework/context/TargetTypeServiceInitializer.h"
#include "framework/exceptions/ServiceAlreadyRegisteredException.h"
#include "framework/exceptions/ServiceNotAssignableException.h"

namespace Lanmere::Tandrel {

ServiceInitializer::ServiceInitializer() = default;

ServiceInitializer::~ServiceInitializer() = default;

void ServiceInitializer::AddTarget(const ServiceType& key, void* (*cast)(void*)) {
    // A refused key leaves the record's targets as they were.
    if (targetInitializersRef->contains(key)) ServiceInitializerTable::ThrowDuplicate(key);
    registerTargets->push_back({key, cast});
    targetInitializersRef->emplace(key, std::make_unique<TargetTypeServiceInitializer>(*this));
}

bool ServiceInitializer::HasTarget(const ServiceType& key) const {
    for (const auto& target : *registerTargets) {
        if (target.key == key) return true;
    }
    return false;
}

namespace {
void* SameObject(void* object) { return object; }
}  // namespace

void ServiceInitializer::AddRegisterTarget(const ServiceType& key, void* (*cast)(void*),
                                           const Platform::TypeInfo& (*serviceType)()) {
    if (HasTarget(key)) throw ServiceAlreadyRegisteredException::Create(key);
    if (key == mainInitializerType) {
        AddSelfTarget(ServiceType(&serviceType(), key.Id()));
        return;
    }
    if (cast == nullptr) throw ServiceNotAssignableException::Create(key, mainInitializerType);
    AddTarget(key, cast);
}

void ServiceInitializer::AddSelfTarget(const ServiceType& key) {
    if (HasTarget(key)) throw ServiceAlreadyRegisteredException::Create(key);
    AddTarget(key, &SameObject);
}

ServiceInitializer& ServiceInitializer::ReplaceWith(std::unique_ptr<ServiceInitializer> next) {
    next->TakeOver(*this);
    ServiceInitializer& result = *next;
    const ServiceType key = mainInitializerType;
    // This record is destroyed when `old` goes; nothing of it is used after.
    auto old = initializersRef->Replace(key, std::move(next));
    return result;
}

ServiceInitializer& ServiceInitializer::ReplaceWith(ServiceInitializer* (*make)()) {
    return ReplaceWith(std::unique_ptr<ServiceInitializer>(make()));
}

}  // namespace Lanmere::Tandrel
