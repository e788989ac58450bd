#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/ServiceType.h"
#include "framework/exceptions/TandrelException.h"

namespace Lanmere::Tandrel {

// Thrown when a service cannot be built: a component service without exactly one scene-object
// argument, a failing constructor, a null getter, or a failing getter. The forms that wrap a
// failure keep it as the inner exception.
//
// Argument lists are given by type, one entry per argument, nullptr for a missing (null) argument.
class ServiceCreationFailureException final : public TandrelException {
public:
    // The platform's class name of a scene object, as the component form prints it.
    static constexpr std::string_view SceneObjectClassName = "GameObject";

    // Component needs one scene object.
    ServiceCreationFailureException(const ServiceType& type, const std::vector<std::string>& argumentTypes);
    // Constructor failed.
    ServiceCreationFailureException(const ServiceType& type, const std::vector<std::string>& argumentTypes,
                                    std::exception_ptr innerException);
    // Null getter.
    explicit ServiceCreationFailureException(const ServiceType& type);
    // Getter failed.
    ServiceCreationFailureException(const ServiceType& type, std::string_view functionName,
                                    std::exception_ptr innerException);

    static ServiceCreationFailureException Create(const ServiceType& type,
                                                  const std::vector<const Platform::TypeInfo*>& arguments);
    static ServiceCreationFailureException Create(const ServiceType& type,
                                                  const std::vector<const Platform::TypeInfo*>& arguments,
                                                  std::exception_ptr innerException);
    static ServiceCreationFailureException Create(const ServiceType& type);
    // `getterName` is the getter's method name.
    static ServiceCreationFailureException Create(const ServiceType& type, std::string_view getterName,
                                                  std::exception_ptr innerException);

    // "(none)" for an empty list, else each argument type's full name or "null".
    static std::vector<std::string> GetArgumentTypesString(const std::vector<const Platform::TypeInfo*>& arguments);
};

}  // namespace Lanmere::Tandrel
