/*
 * Draws a long run of pages with a short row of dots, by moving a marker and sliding the row under
 * it. Initialize builds the dots and a spare but marks none; ActivateDotOnBegin places the marker,
 * and SetPage then moves it by one slot per call. The vector of dots is kept in left-to-right
 * order, and _currentActiveDotIndex is a slot in it, not a page. A slide ends by swapping the
 * spare with the dot that left the row, so both stay in step.
 */
#include "game/menu/explore/ExplorePagination.h"

#include <algorithm>

#include "game/ui/colors/ColorHelper.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Tweens.h"
#include "sdk/core/logging/Log.h"

namespace Game {

namespace {

using Platform::Engine::GameObject;
using Platform::Engine::Image;
using Platform::Engine::ObjectRef;
using Platform::Engine::RectTransform;
namespace Tween = Platform::Tween;

constexpr float INACTIVE_DOT_ALPHA = 0.5f;

RectTransform* RectOf(Image* dot) { return dot != nullptr ? dot->GetRectTransform() : nullptr; }

void SetDotX(Image* dot, float x) {
    if (RectTransform* rect = RectOf(dot)) rect->SetAnchoredPosition({x, 0});
}

float DotX(Image* dot) {
    RectTransform* rect = RectOf(dot);
    return rect != nullptr ? rect->AnchoredPosition().x : 0.0f;
}

void SetDotAlpha(Image* dot, float alpha) { dot->SetColor(ColorHelper::SetAlpha01(dot->GetColor(), alpha)); }

// Holds the dot by ObjectRef, so a tween that meets a destroyed dot reads 0 and writes nothing.
Tween::Tweener MoveDotX(Image* dot, float x, float seconds) {
    const ObjectRef<Image> ref(dot);
    return Tween::To<float>([ref] { return ref ? DotX(ref.Get()) : 0.0f; },
                            [ref](const float& value) {
                                if (ref) SetDotX(ref.Get(), value);
                            },
                            x, seconds);
}

Tween::Tweener FadeDot(Image* dot, float alpha, float seconds) {
    const ObjectRef<Image> ref(dot);
    return Tween::To<float>([ref] { return ref ? ref.Get()->GetColor().a : 0.0f; },
                            [ref](const float& value) {
                                if (ref) SetDotAlpha(ref.Get(), value);
                            },
                            alpha, seconds);
}

}  // namespace

void ExplorePagination::Initialize(std::int32_t page, std::int32_t total, Platform::Engine::Color color) {
    totalPages = total;
    // 301 pages give 7 dots, 3 pages give 3.
    visibleCount = std::min(maxVisibleDots, total);
    // CreateDots appends to this list, so a second Initialize must start from an empty one.
    _poolDotPositions.clear();
    if (!ValidateComponents()) {
        Lanmere::Corvane::Core::Log::Error(LOG_TAG, "Dot or container is null!");
        return;
    }
    CleanupExistingElements();
    CreateDots();
    CreatePoolDot();
    // Colours only dots that exist, hence after both creation steps.
    SetColor(color);
    currentPage = page;
}

bool ExplorePagination::ValidateComponents() const { return dotTemplate != nullptr && dotsContainer != nullptr; }

void ExplorePagination::CleanupExistingElements() {
    // Stopped before the dots go, since its completion callback uses the ends of the vector
    // emptied below.
    _sequence.Kill();
    if (_poolDot != nullptr) GameObject::DestroyImmediate(_poolDot->GetGameObject());
    _poolDot = nullptr;
    if (dotsContainer != nullptr) {
        for (GameObject* child : dotsContainer->GetGameObject().Children()) GameObject::DestroyImmediate(*child);
    }
    dots.clear();
}

void ExplorePagination::CreateDots() {
    const RectTransform* templateRect = dotTemplate->GetRectTransform();
    dotWidth = templateRect != nullptr ? templateRect->SizeDelta().x : 0.0f;
    const auto n = static_cast<float>(visibleCount);
    const float rowWidth = dotWidth * n + dotSpacing * (n - 1);
    for (std::int32_t i = 0; i < visibleCount; ++i) {
        Image& dot = GameObject::Instantiate(*dotTemplate, &dotsContainer->GetGameObject());
        // Centres the row on the container: with dots 20 wide, spacing 20 and 3 dots, the row is
        // 100 wide and the dots stand at -40, 0 and 40.
        const float x = dotWidth / 2 + (dotWidth + dotSpacing) * static_cast<float>(i) - rowWidth / 2;
        SetDotX(&dot, x);
        SetDotAlpha(&dot, INACTIVE_DOT_ALPHA);
        if (RectTransform* rect = RectOf(&dot)) rect->SetLocalScale({inactiveScale, inactiveScale, 1});
        dot.GetGameObject().SetActive(true);
        dots.push_back(&dot);
        // Keeps the resting place of each slot; slides take their step and the spare's target from
        // here.
        _poolDotPositions.push_back(x);
    }
}

void ExplorePagination::CreatePoolDot() {
    _poolDot = &GameObject::Instantiate(*dotTemplate, &dotsContainer->GetGameObject());
    _poolDot->GetGameObject().SetActive(false);
}

void ExplorePagination::SetColor(Platform::Engine::Color color) {
    // Each dot keeps its own alpha, because alpha is what marks the current one; recolouring thus
    // leaves the marker alone.
    for (Image* dot : dots) dot->SetColor({color.r, color.g, color.b, dot->GetColor().a});
    if (_poolDot != nullptr) _poolDot->SetColor({color.r, color.g, color.b, INACTIVE_DOT_ALPHA});
}

void ExplorePagination::DeactivateAllDots() {
    for (Image* dot : dots) DeactivateDot(dot);
    // The spare is reset as well: a slide sets its alpha but not its scale, and it must enter the
    // row at the inactive scale.
    DeactivateDot(_poolDot);
}

void ExplorePagination::DeactivateDot(Image* dot) {
    if (dot == nullptr) return;
    SetDotAlpha(dot, INACTIVE_DOT_ALPHA);
    if (RectTransform* rect = RectOf(dot)) rect->SetLocalScale({inactiveScale, inactiveScale, 1});
}

void ExplorePagination::ActivateDot(std::int32_t index) {
    if (!IsValidDot(index)) return;
    Image* dot = dots[static_cast<std::size_t>(index)];
    SetDotAlpha(dot, 1);
    if (RectTransform* rect = RectOf(dot)) rect->SetLocalScale({activeScale, activeScale, 1});
}

std::int32_t ExplorePagination::MarkedDot() const {
    for (std::size_t i = 0; i < dots.size(); ++i) {
        // The marker is recognised by full alpha alone, not by _currentActiveDotIndex.
        if (dots[i]->GetColor().a >= 1) return static_cast<std::int32_t>(i);
    }
    return -1;
}

void ExplorePagination::ActivateDotOnBegin(std::int32_t page) {
    DeactivateAllDots();
    std::int32_t slot = page;
    if (page <= 2) {
        if (page == 0 && totalPages <= 1) {
            // The spare goes too; with no dots left, later ActivateDot calls end at the index
            // check.
            CleanupExistingElements();
            return;
        }
    } else if (page < totalPages - 2) {
        slot = MIDDLE_DOT;
    } else {
        // Counts from the right end: with 20 pages and 7 dots, page 18 takes slot 5 and page 19
        // slot 6, while page 10 takes the middle slot 3.
        slot = DotCount() - (totalPages - page);
    }
    ActivateDot(slot);
    _currentActiveDotIndex = slot;
}

void ExplorePagination::SetPage(std::int32_t page) {
    DeactivateAllDots();
    // currentPage still holds the page being left, which gives the direction, so it is updated
    // last.
    if (page < currentPage) {
        HandleBackwardNavigation(page);
    } else if (page > currentPage) {
        HandleForwardNavigation(page);
    }
    currentPage = page;
}

void ExplorePagination::HandleForwardNavigation(std::int32_t page) {
    if (page >= totalPages - 2) {
        _sequence.Kill();
        _currentActiveDotIndex = DotCount() - (totalPages - page);
        ActivateDot(_currentActiveDotIndex);
        return;
    }
    if (!IsValidDot(_currentActiveDotIndex)) _currentActiveDotIndex = MIDDLE_DOT;
    // Marks the next dot before any slide, so the marker travels with the row.
    ActivateDot(std::min(_currentActiveDotIndex + 1, DotCount() - 1));
    // From page 0 of 20, the marker walks to slot 4 by page 4. At page 5 slot 5 is marked and the
    // row slides; dropping the front dot makes it slot 4 again, so the index stays unchanged.
    if (_currentActiveDotIndex > MIDDLE_DOT) {
        ShowForwardDotAnimation();
    } else {
        ++_currentActiveDotIndex;
    }
}

void ExplorePagination::HandleBackwardNavigation(std::int32_t page) {
    if (page < 2) {
        _sequence.Kill();
        _currentActiveDotIndex = page;
        ActivateDot(page);
        return;
    }
    ActivateDot(std::max(_currentActiveDotIndex - 1, 0));
    // Mirrors the forward case: at index 2, slot 1 is marked and the dot inserted in front makes
    // it slot 2 again. Between slots 2 and 4 the marker can turn round without a slide.
    if (_currentActiveDotIndex < MIDDLE_DOT) {
        ShowBackwardDotAnimation();
    } else {
        --_currentActiveDotIndex;
    }
}

void ExplorePagination::ShowForwardDotAnimation() {
    if (dots.size() < 2 || _poolDot == nullptr || _poolDotPositions.size() < 2) return;
    _sequence.Kill();
    // One slot's step, dot width plus spacing; it needs two recorded positions, hence the guard
    // above.
    const float d = _poolDotPositions[1] - _poolDotPositions[0];
    _sequence = Tween::NewSequence();
    for (Image* dot : dots) _sequence.Join(MoveDotX(dot, DotX(dot) - d, slideDuration));
    Image* pool = _poolDot;
    // The spare starts unseen one step past the last dot and moves into the last slot while the
    // front dot fades out.
    SetDotX(pool, DotX(dots.back()) + d);
    SetDotAlpha(pool, 0);
    pool->GetGameObject().SetActive(true);
    _sequence.Join(MoveDotX(pool, _poolDotPositions.back(), slideDuration));
    _sequence.Join(FadeDot(pool, INACTIVE_DOT_ALPHA, slideDuration));
    _sequence.Join(FadeDot(dots.front(), 0, slideDuration));
    // Dots A to G with spare P become B to G then P, with A as the new spare. Without this swap
    // the slots would no longer match the dots on screen. OnDestroy kills the sequence, as the
    // callback captures this.
    _sequence.OnComplete([this, pool] {
        Image* first = dots.front();
        first->GetGameObject().SetActive(false);
        dots.erase(dots.begin());
        dots.push_back(pool);
        _poolDot = first;
    });
}

void ExplorePagination::ShowBackwardDotAnimation() {
    if (dots.size() < 2 || _poolDot == nullptr || _poolDotPositions.size() < 2) return;
    _sequence.Kill();
    const float d = _poolDotPositions[1] - _poolDotPositions[0];
    _sequence = Tween::NewSequence();
    for (Image* dot : dots) _sequence.Join(MoveDotX(dot, DotX(dot) + d, slideDuration));
    Image* pool = _poolDot;
    SetDotX(pool, DotX(dots.front()) - d);
    SetDotAlpha(pool, 0);
    pool->GetGameObject().SetActive(true);
    _sequence.Join(MoveDotX(pool, _poolDotPositions.front(), slideDuration));
    _sequence.Join(FadeDot(pool, INACTIVE_DOT_ALPHA, slideDuration));
    _sequence.Join(FadeDot(dots.back(), 0, slideDuration));
    // The reverse swap: A to G with spare P become P then A to F, and G is the new spare.
    _sequence.OnComplete([this, pool] {
        Image* last = dots.back();
        last->GetGameObject().SetActive(false);
        dots.pop_back();
        dots.insert(dots.begin(), pool);
        _poolDot = last;
    });
}

void ExplorePagination::SetScaleForDots(std::int32_t page, bool force) {
    if (totalPages <= maxVisibleDots || dots.empty()) return;
    const auto scale = [this](std::int32_t index, float value) {
        // Skips slots the row does not have, so the fixed offsets below also work for short rows.
        if (!IsValidDot(index)) return;
        if (RectTransform* rect = RectOf(dots[static_cast<std::size_t>(index)])) rect->SetLocalScale({value, value, 1});
    };
    const std::int32_t last = DotCount() - 1;
    if (page == 0 || page == totalPages - 1) {
        // Resets the whole row before shrinking one side. With 7 dots, page 0 gives slots 5 and 6
        // half size and slots 3 and 4 0.8. This overwrites the scale set by ActivateDot, so the
        // later call wins.
        for (std::int32_t i = 0; i <= last; ++i) scale(i, 1);
        if (page == 0) {
            scale(last, 0.5f);
            scale(last - 1, 0.5f);
            scale(last - 2, 0.8f);
            scale(last - 3, 0.8f);
        } else {
            scale(0, 0.5f);
            scale(1, 0.5f);
            scale(2, 0.8f);
            scale(3, 0.8f);
        }
    } else if (force) {
        scale(0, 0.5f);
        scale(last, 0.5f);
    }
}

// Only the template's references are remapped; the dots and the spare come from Initialize, which
// a clone has to run for itself.
void ExplorePagination::RemapReferences(const Platform::Engine::CloneMap& map) {
    Component::RemapReferences(map);
    map.Remap(dotsContainer);
    map.Remap(dotTemplate);
}

}  // namespace Game
