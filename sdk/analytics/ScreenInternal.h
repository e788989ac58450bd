#pragma once

#include <string>
#include <utility>

namespace Lanmere::Corvane::GameData {

// A named screen: what ad shows and ad events name as their screen. Its text form is the name.
class ScreenInternal {
public:
    explicit ScreenInternal(std::string name) : name_(std::move(name)) {}
    virtual ~ScreenInternal() = default;

    const std::string& name() const { return name_; }
    const std::string& ToString() const { return name_; }

private:
    std::string name_;
};

}  // namespace Lanmere::Corvane::GameData
