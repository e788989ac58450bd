/*
 * Turns a constructor record into a live service instance. A component is added to its scene
 * object and gets no holder, while other services are constructed and wrapped in a holder that
 * owns them.
 */
#include "framework/context/ConstructorObjectServiceInitializer.h"

#include <exception>
#include <stdexcept>

#include "framework/exceptions/ServiceCreationFailureException.h"

namespace Lanmere::Tandrel {

ConstructorObjectServiceInitializerBase::ConstructorObjectServiceInitializerBase(const ConstructorRecord& record)
    : record_(&record) {}

ConstructorObjectServiceInitializerBase::~ConstructorObjectServiceInitializerBase() = default;

ServiceInstance ConstructorObjectServiceInitializerBase::CreateInstance() {
    const ConstructorRecord& record = *record_;
    if (record.isComponent) {
        Platform::Engine::GameObject* object = sceneObject_.Get();
        // Thrown outside the try block below, so this failure carries no inner exception.
        if (object == nullptr) throw ServiceCreationFailureException::Create(mainInitializerType, argumentTypes_);
        // The scene object owns the component.
        return MakeServiceInstance(nullptr, record.addComponent(*object), *record.service);
    }
    try {
        void* object = nullptr;
        // Arguments from WithArguments() take precedence over the default constructor. With
        // neither, the exception below is caught and wrapped like a constructor failure.
        if (construct_) {
            object = construct_();
        } else if (record.construct != nullptr) {
            object = record.construct();
        } else {
            throw std::invalid_argument("No parameterless constructor defined for this type.");
        }
        // A self-sharing type needs a shared_ptr of its own type, otherwise its weak_from_this()
        // would stay empty.
        std::shared_ptr<void> holder =
            record.share != nullptr ? record.share(object) : OwnServiceObject(object, record.destroy);
        return MakeServiceInstance(std::move(holder), object, *record.service);
    } catch (const std::exception&) {
        throw ServiceCreationFailureException::Create(mainInitializerType, argumentTypes_, std::current_exception());
    }
}

}  // namespace Lanmere::Tandrel
