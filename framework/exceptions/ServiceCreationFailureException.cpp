/*
 * Describes why a service could not be built: wrong arguments for a component, a failing
 * constructor, a null getter or a failing getter. Each case pairs a constructor, which words the
 * message, with a Create overload, which adds the data entries and first turns any argument types
 * into text. The two cases that wrap a failure hand its exception_ptr on to the base class.
 */
#include "framework/exceptions/ServiceCreationFailureException.h"

#include <cctype>

#include "platform/runtime/TypeInfo.h"

namespace Lanmere::Tandrel {
namespace {

// The separator goes before each part but the first, so {"A", "B"} gives "A, B" and a single part
// stands alone.
std::string Join(const std::vector<std::string>& parts) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) text += ", ";
        text += parts[i];
    }
    return text;
}

std::string LowerFirst(std::string_view name) {
    std::string text(name);
    // std::tolower is undefined for negative values other than EOF, which a plain char can hold,
    // hence the cast to unsigned char.
    if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    return text;
}

}  // namespace

// The class name appears twice, once as it stands and once in the form of a variable name, so the
// hint reads WithArguments(gameObject).
ServiceCreationFailureException::ServiceCreationFailureException(const ServiceType& type,
                                                                 const std::vector<std::string>& argumentTypes)
    : TandrelException("Service '" + Print(type) + "' (Component) requires a single " +
                       std::string(SceneObjectClassName) + " argument. Use FromNew().WithArguments(" +
                       LowerFirst(SceneObjectClassName) + "). Given arguments: " + Join(argumentTypes)) {}

ServiceCreationFailureException::ServiceCreationFailureException(const ServiceType& type,
                                                                 const std::vector<std::string>& argumentTypes,
                                                                 std::exception_ptr innerException)
    : TandrelException("Service '" + Print(type) + "' can't be created with the given ctor arguments: " +
                           Join(argumentTypes),
                       std::move(innerException)) {}

ServiceCreationFailureException::ServiceCreationFailureException(const ServiceType& type)
    : TandrelException("Service '" + Print(type) + "' can't be created with null getter.") {}

ServiceCreationFailureException::ServiceCreationFailureException(const ServiceType& type,
                                                                 std::string_view functionName,
                                                                 std::exception_ptr innerException)
    : TandrelException("Service '" + Print(type) + "' can't be created with the given getter: " +
                           std::string(functionName),
                       std::move(innerException)) {}

ServiceCreationFailureException ServiceCreationFailureException::Create(
    const ServiceType& type, const std::vector<const Platform::TypeInfo*>& arguments) {
    // The argument types go into the message only; the one entry holds the service key.
    ServiceCreationFailureException exception(type, GetArgumentTypesString(arguments));
    exception.AddData("Type", type);
    return exception;
}

// The extra exception_ptr selects this form over the component one, even when the pointer is null.
ServiceCreationFailureException ServiceCreationFailureException::Create(
    const ServiceType& type, const std::vector<const Platform::TypeInfo*>& arguments,
    std::exception_ptr innerException) {
    auto argumentTypes = GetArgumentTypesString(arguments);
    ServiceCreationFailureException exception(type, argumentTypes, std::move(innerException));
    exception.AddData("Type", type);
    // Moved only now, because the constructor above reads the same list for its message.
    exception.AddData("ArgumentTypes", std::move(argumentTypes));
    return exception;
}

ServiceCreationFailureException ServiceCreationFailureException::Create(const ServiceType& type) {
    ServiceCreationFailureException exception(type);
    exception.AddData("Type", type);
    return exception;
}

ServiceCreationFailureException ServiceCreationFailureException::Create(const ServiceType& type,
                                                                        std::string_view getterName,
                                                                        std::exception_ptr innerException) {
    ServiceCreationFailureException exception(type, getterName, std::move(innerException));
    exception.AddData("Type", type);
    // Look-ups must use the name FunctionName, which differs from the parameter's name.
    exception.AddData("FunctionName", std::string(getterName));
    return exception;
}

std::vector<std::string> ServiceCreationFailureException::GetArgumentTypesString(
    const std::vector<const Platform::TypeInfo*>& arguments) {
    // The placeholder keeps the message from breaking off after "arguments: ", since Join gives
    // empty text for an empty list.
    if (arguments.empty()) return {"(none)"};
    std::vector<std::string> texts;
    texts.reserve(arguments.size());
    for (const Platform::TypeInfo* argument : arguments) {
        // A null argument keeps its place in the list, so positions still match the caller's
        // arguments.
        texts.push_back(argument != nullptr ? argument->FullName() : std::string("null"));
    }
    return texts;
}

}  // namespace Lanmere::Tandrel
