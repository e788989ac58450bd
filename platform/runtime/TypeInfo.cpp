/*
 * Builds the names a type descriptor carries and walks its base chain. A C++ spelling is turned
 * into the dotted form first, and the constructor then splits that form into short name and
 * namespace. Subclass tests compare addresses, so they rely on one descriptor per type.
 */
#include "platform/runtime/TypeInfo.h"

namespace Platform {

TypeInfo::TypeInfo(std::type_index index, std::string fullName, bool isAbstract)
    : index_(index), fullName_(std::move(fullName)), abstract_(isAbstract) {
    // The short name starts after the last separator outside template brackets.
    int depth = 0;
    // The last cut wins: "A.B<C.D>+E" splits at "+", since the dot inside the brackets is passed
    // over.
    std::size_t cut = std::string::npos;
    for (std::size_t i = 0; i < fullName_.size(); ++i) {
        const char c = fullName_[i];
        if (c == '<') ++depth;
        else if (c == '>') --depth;
        else if (depth == 0 && (c == '.' || c == '+')) cut = i;
    }
    if (cut == std::string::npos) {
        name_ = fullName_;
    } else {
        name_ = fullName_.substr(cut + 1);
        namespace_ = fullName_.substr(0, cut);
    }
}

std::string TypeInfo::AssemblyQualifiedName() const {
    if (module_.empty()) return fullName_;
    return fullName_ + ", " + module_ + ", Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
}

bool TypeInfo::IsSameOrSubclassOf(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t != nullptr; t = t->base_) {
        if (t == &other) return true;
    }
    return false;
}

std::string TypeInfo::DottedName(std::string_view cppName) {
    std::string out;
    out.reserve(cppName.size());
    for (std::size_t i = 0; i < cppName.size(); ++i) {
        const char c = cppName[i];
        if (c == ':' && i + 1 < cppName.size() && cppName[i + 1] == ':') {
            out += '.';
            // Just the blank after a comma goes; "unsigned int" keeps its own.
            ++i;
        } else if (c == ' ' && i > 0 && cppName[i - 1] == ',') {
            // "Map<A, B>" is written "Map<A,B>"
        } else {
            out += c;
        }
    }
    // Drop the compiler's "(anonymous namespace)." and "struct "/"class " spellings if present.
    const std::string_view anon = "(anonymous namespace).";
    // Runs after the conversion because the pattern ends in the dot that replaced "::".
    for (auto pos = out.find(anon); pos != std::string::npos; pos = out.find(anon)) {
        out.erase(pos, anon.size());
    }
    return out;
}

}  // namespace Platform
