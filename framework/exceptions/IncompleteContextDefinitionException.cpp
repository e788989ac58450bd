/*
 * Reports a context left without an initialization method, using a fixed message.
 */
#include "framework/exceptions/IncompleteContextDefinitionException.h"

namespace Lanmere::Tandrel {

IncompleteContextDefinitionException::IncompleteContextDefinitionException()
    : TandrelException(std::string("Initialization method of the context is not defined.")) {}

// Takes no values and adds no entries, so Data() is empty on the result.
IncompleteContextDefinitionException IncompleteContextDefinitionException::Create() {
    IncompleteContextDefinitionException exception;
    return exception;
}

}  // namespace Lanmere::Tandrel
