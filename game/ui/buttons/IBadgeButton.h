#pragma once

namespace Game {

class ButtonBadgeView;
struct BaseBadgeButtonModel;
struct ButtonBadgeViewData;

// A menu button with a count badge. The badge always sits on the right at its standard place; each
// operation does nothing without a badge view.
class IBadgeButton {
public:
    virtual ~IBadgeButton() = default;

    virtual ButtonBadgeView* BadgeView() const = 0;
    // Shows or hides the badge's object.
    virtual void SetBadgeActive(bool active);
    // Initialises the badge from the data, on the right at its standard place.
    virtual void SetBadgeView(const ButtonBadgeViewData& data);
    // The badge from the model's data, shown per IsBadgeActive (no pop).
    virtual void InitializeBadge(const BaseBadgeButtonModel& model);
};

}  // namespace Game
