#pragma once

#include "platform/engine/Component.h"

namespace Platform::Engine {
class CloneMap;
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

class UpcomingChapterTextView;
struct UpcomingChapterTextModel;

// How tall the menu's middle holder is: the default row, or room for one or two more rows.
enum class MenuButtonLayoutType { Default = 0, Extended = 1, SuperExtended = 2 };

// The holder in the middle of the menu: its height follows the button layout (56, 128 or 200,
// keeping its width) and it hands the upcoming-chapter model to its label. Scene component.
class MenuMiddleHolderView final : public Platform::Engine::Cloneable<MenuMiddleHolderView> {
public:
    static constexpr float DEFAULT_LAYOUT_HEIGHT = 56;
    static constexpr float EXTENDED_LAYOUT_HEIGHT = 128;
    static constexpr float SUPER_EXTENDED_LAYOUT_HEIGHT = 200;

    void SetLayoutType(MenuButtonLayoutType type);
    MenuButtonLayoutType LayoutType() const { return _layoutType; }
    void InitializeUpcomingChapterTextView(const UpcomingChapterTextModel& model);

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    Platform::Engine::RectTransform* rectTransform = nullptr;
    UpcomingChapterTextView* upcomingChapterTextView = nullptr;

private:
    MenuButtonLayoutType _layoutType = MenuButtonLayoutType::Default;
};

}  // namespace Game
