#pragma once

#include <string>
#include <utility>

#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"

namespace Lanmere::Corvane::Tools {

template <class T = void>
class BaseLocalizedText;

// The base of scene components that show one localised text. When the component is created (its
// Awake) it shows Localization::GetText(key); with DeveloperData::AutoLocalization on it then
// follows the key, so a language change shows the new text, and stops following when destroyed;
// with it off it removes itself from its object and the text stays as set. The key it follows is
// the one it had when it woke: a later change of `key` moves neither the subscription nor its
// removal. Concrete components show and read the text (SetText, GetText). The owning object keeps
// the component; main thread.
template <>
class BaseLocalizedText<void> : public Platform::Engine::Component {
public:
    const std::string& Key() const { return key; }

    virtual void SetText(const std::string& text) = 0;
    virtual std::string GetText() const = 0;

protected:
    explicit BaseLocalizedText(std::string textKey) : key(std::move(textKey)) {}
    // A copy follows its key only once it is awoken itself.
    BaseLocalizedText(const BaseLocalizedText& other) : Component(other), key(other.key) {}

    void Awake() override;
    void OnDestroy() override;

    std::string key;

private:
    bool following_ = false;
    std::string followedKey_;   // the key whose language changes reach SetText
};

// The same over a text component of type T that shows the text (set when the view is built).
template <class T>
class BaseLocalizedText : public BaseLocalizedText<void> {
public:
    T* Text() const { return text; }
    void SetTextComponent(T* component) { text = component; }

    void RemapReferences(const Platform::Engine::CloneMap& map) override {
        BaseLocalizedText<void>::RemapReferences(map);
        map.Remap(text);
    }

protected:
    using BaseLocalizedText<void>::BaseLocalizedText;

    T* text = nullptr;
};

}  // namespace Lanmere::Corvane::Tools
