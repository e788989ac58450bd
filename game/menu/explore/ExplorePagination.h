#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/math/Color.h"
#include "platform/tween/Sequence.h"

namespace Platform::Engine {
class CloneMap;
class Image;
class RectTransform;
}  // namespace Platform::Engine

namespace Game {

// The row of page dots under the explore gallery's portals: at most maxVisibleDots dots for any
// number of pages, the current page marked by an opaque, larger dot (alpha 1, activeScale; the others
// alpha 0.5, inactiveScale). Moving one page walks the marker towards slot 4 forwards and slot 2
// backwards, then slides the whole row by one slot under it (slideDuration, the default ease) while
// a spare dot slides in at the far end; the first two and the last two pages use the first two and
// the last two dots. A jump of several pages still moves the marker by one step: after a jump the
// owner marks the page with ActivateDotOnBegin. One page shows no dots.
//
// The dot template and the container are set in the view's template and not owned; the dots are
// children of the container, made by Initialize. Main thread only.
class ExplorePagination final : public Platform::Engine::Cloneable<ExplorePagination> {
public:
    static constexpr const char* LOG_TAG = "ExplorePagination";
    static constexpr std::int32_t MIDDLE_DOT = 3;

    // Builds the dots for `total` pages, coloured with the colour's RGB, and remembers `page`.
    void Initialize(std::int32_t page, std::int32_t total, Platform::Engine::Color color);
    void SetColor(Platform::Engine::Color color);
    // Marks the page's dot after an opening or a jump.
    void ActivateDotOnBegin(std::int32_t page);
    // Moves the marker one step towards the page (sliding the row when it must).
    void SetPage(std::int32_t page);
    // Shrinks the outer dots when the pages outnumber the dots (kept for the gallery's template).
    void SetScaleForDots(std::int32_t page, bool force);

    const std::vector<Platform::Engine::Image*>& Dots() const { return dots; }
    Platform::Engine::Image* PoolDot() const { return _poolDot; }
    std::int32_t CurrentPage() const { return currentPage; }
    std::int32_t ActiveDotIndex() const { return _currentActiveDotIndex; }
    bool IsSliding() const { return _sequence.IsActive(); }
    // The slot of the marked dot, or -1.
    std::int32_t MarkedDot() const;

    void RemapReferences(const Platform::Engine::CloneMap& map) override;

    // Set in the template.
    std::int32_t totalPages = 301;
    std::int32_t maxVisibleDots = 7;
    const Platform::Engine::Image* dotTemplate = nullptr;
    Platform::Engine::RectTransform* dotsContainer = nullptr;
    float slideDuration = 0.1f;
    float dotSpacing = 20;
    float activeScale = 1.2f;
    float inactiveScale = 1;

protected:
    void OnDestroy() override { _sequence.Kill(); }

private:
    bool ValidateComponents() const;
    void CleanupExistingElements();
    void CreateDots();
    void CreatePoolDot();
    void DeactivateAllDots();
    void ActivateDot(std::int32_t index);
    void DeactivateDot(Platform::Engine::Image* dot);
    void HandleBackwardNavigation(std::int32_t page);
    void HandleForwardNavigation(std::int32_t page);
    void ShowBackwardDotAnimation();
    void ShowForwardDotAnimation();
    bool IsValidDot(std::int32_t index) const { return index >= 0 && index < static_cast<std::int32_t>(dots.size()); }
    std::int32_t DotCount() const { return static_cast<std::int32_t>(dots.size()); }

    std::vector<Platform::Engine::Image*> dots;
    std::int32_t currentPage = 0;
    float dotWidth = 0;
    std::int32_t visibleCount = 0;
    std::int32_t _currentActiveDotIndex = 0;
    Platform::Engine::Image* _poolDot = nullptr;
    std::vector<float> _poolDotPositions;
    Platform::Tween::Sequence _sequence;
};

}  // namespace Game
