/*
 * Builds the registry lookup key; a key the registry does not know leads to the placeholder, not
 * an error.
 */
#include "framework/facades/detail/FacadeBinding.h"

namespace Lanmere::Tandrel::Corvane::detail {

std::string WrapperQualifiedName(std::string_view wrapperFullName) {
    std::string name(wrapperFullName);
    name += ", Tandrel.Corvane, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
    return name;
}

}  // namespace Lanmere::Tandrel::Corvane::detail
