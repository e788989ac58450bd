/*
 * Reports a subcontext of the project context that is placed wrongly in the hierarchy, naming it
 * in the message and in an entry.
 */
#include "framework/exceptions/SubcontextImpersistenceException.h"

namespace Lanmere::Tandrel {

SubcontextImpersistenceException::SubcontextImpersistenceException(std::string_view subcontextName)
    : TandrelException(std::string("Subcontext '") + std::string(subcontextName) +
                       "' of the project context must be placed at root or as a child of project context.") {}

SubcontextImpersistenceException SubcontextImpersistenceException::Create(std::string_view subcontextName) {
    SubcontextImpersistenceException exception(subcontextName);
    // Copied into a std::string, as the exception may outlive the viewed characters.
    exception.AddData("SubcontextName", std::string(subcontextName));
    return exception;
}

}  // namespace Lanmere::Tandrel
