/*
 * Renders a key as text; an id that is set but empty still prints, as "Name ()".
 */
#include "framework/core/ServiceType.h"

namespace Lanmere::Tandrel {

std::string ServiceType::ToString() const {
    std::string text = type_ != nullptr ? type_->FullName() : std::string("(None)");
    if (id_) {
        text += " (";
        text += *id_;
        text += ')';
    }
    return text;
}

}  // namespace Lanmere::Tandrel
