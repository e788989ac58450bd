/*
 * Turns a safe area in pixels into anchors that are shares of the screen. Calculate picks the area
 * and the matching screen size, from a simulated device or from the real screen, and stores both;
 * Apply turns them into anchors and, if asked, a scale. The first Apply also registers itself as
 * the bottom-area listener, so later strip changes rerun only Apply on the stored values. A
 * changed screen needs a new Calculate.
 */
#include "framework/ui/SafeAreaAdjuster.h"

#include <algorithm>
#include <array>

#include "framework/facades/BottomArea.h"
#include "framework/facades/NativeData.h"
#include "platform/engine/Application.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/RectTransform.h"

namespace Lanmere::Tandrel::View {
namespace {

using Resolution = std::pair<std::int32_t, std::int32_t>;

// Pixel rectangles as x, y, width and height, with y the bottom edge. The portrait area {0, 102,
// 1125, 2202} on a height of 2436 ends at 2304 and leaves 132 free at the top.
struct SafeAreas {
    Corvane::Rect portrait;
    Corvane::Rect landscape;
};

// Both tables have one row per SimulateType, in the enum's numeric order, since rows are found by
// casting between the two.
constexpr std::size_t kTypes = 6;

// The simulated devices' resolutions (portrait, in pixels), by SimulateType.
const std::array<Resolution, kTypes>& Resolutions() {
    static const std::array<Resolution, kTypes> table{{
        {0, 0}, {1125, 2436}, {828, 1792}, {1242, 2688}, {1668, 2388}, {2048, 2732},
    }};
    return table;
}

// Their safe areas; the None row is the whole screen as it was when the table was first built.
const std::array<SafeAreas, kTypes>& SafeAreaResolutions() {
    static const std::array<SafeAreas, kTypes> table = [] {
        const auto width = static_cast<float>(Platform::Engine::Screen::Width());
        const auto height = static_cast<float>(Platform::Engine::Screen::Height());
        return std::array<SafeAreas, kTypes>{{
            {{0, 0, width, height}, {0, 0, width, height}},
            {{0, 102, 1125, 2202}, {132, 63, 2172, 1062}},
            {{0, 68, 828, 1636}, {88, 42, 1616, 786}},
            {{0, 102, 1242, 2454}, {132, 63, 2424, 1179}},
            {{0, 40, 1668, 2348}, {0, 40, 2388, 1628}},
            {{0, 40, 2048, 2692}, {0, 40, 2732, 2008}},
        }};
    }();
    return table;
}

std::size_t IndexOf(SafeAreaAdjuster::SimulateType type) {
    const auto index = static_cast<std::size_t>(type);
    // A negative number turns into a huge unsigned one, so it lands on row 0 like anything past
    // the end.
    return index < kTypes ? index : 0;
}

}  // namespace

// rect_ still points at the source's rectangle until RemapReferences runs. The subscription flag
// is left out because a copy that believed itself subscribed would skip registering its own
// listener in Apply.
SafeAreaAdjuster::SafeAreaAdjuster(const SafeAreaAdjuster& other)
    : Cloneable<SafeAreaAdjuster>(other),
      isBannerAreaEnabled(other.isBannerAreaEnabled),
      isAutoScale(other.isAutoScale),
      isScaleForIphone(other.isScaleForIphone),
      simulateOnPlay(other.simulateOnPlay),
      simulateType(other.simulateType),
      rect_(other.rect_) {}

void SafeAreaAdjuster::RemapReferences(const Platform::Engine::CloneMap& map) { map.Remap(rect_); }

void SafeAreaAdjuster::Calculate() {
    // A rectangle set by the owner is kept; otherwise the object's own is used, and one is added
    // if it has none.
    if (rect_ == nullptr) {
        Platform::Engine::GameObject& object = GetGameObject();
        auto* own = object.GetComponent<Platform::Engine::RectTransform>();
        rect_ = own != nullptr ? own : &object.AddComponent<Platform::Engine::RectTransform>();
    }
    bool simulated = false;
    if (Platform::Engine::Application::Current().Settings().IsEditor && simulateOnPlay) {
        // Stored before the two lookups below, because isLandscape reads this member and not their
        // argument. It replaces a value set by hand, with None when no device matches.
        simulateType = GetSimulateTypeFromCurrentResolution();
        if (simulateType != SimulateType::None) {
            _safeArea = GetSimulationSafeArea(simulateType);
            _screenSize = GetSimulationResolution(simulateType);
            simulated = true;
        }
    }
    if (!simulated) {
        _safeArea = Corvane::NativeData::SafeArea();
        if (_safeArea.width <= 0 || _safeArea.height <= 0) {
            // No device facts from the SDK: the engine's own safe area stands in.
            const Platform::Engine::Rect engine = Platform::Engine::Screen::SafeArea();
            _safeArea = Corvane::Rect{engine.x, engine.y, engine.width, engine.height};
        }
        _screenSize = GetNormalScreenSize();
    }
    // Passes the strip's present share, so this layout does not wait for the listener to be
    // called.
    Apply(Corvane::BottomArea::RelativeSafeHeight(), 0);
}

void SafeAreaAdjuster::Apply(float relativeSafeHeight, float /*relativeBannerHeight*/) {
    if (!_isSubscribed) {
        // Set before registering, so an Apply call made during the registration would not register
        // a second time. Both happen ahead of the early returns, so the adjuster follows the strip
        // even when there is nothing to lay out yet.
        _isSubscribed = true;
        Corvane::BottomArea::AddPersistentListener(TANDREL_LISTENER(this, &SafeAreaAdjuster::Apply));
    }
    Platform::Engine::RectTransform* rect = rect_.Get();
    if (rect == nullptr) return;
    const auto [screenWidth, screenHeight] = _screenSize;
    if (screenWidth <= 0 || screenHeight <= 0) return;  // no screen to take shares of: keep the anchors
    // Works on a copy, so repeated strip changes start from the full safe area and do not add up.
    Corvane::Rect area = _safeArea;
    if (isBannerAreaEnabled) area = RecalculateSafeAreaForBanner(area, relativeSafeHeight);
    const auto width = static_cast<float>(screenWidth);
    const auto height = static_cast<float>(screenHeight);
    // For {0, 102, 1125, 2202} on 1125 × 2436 the anchors run from (0, 0.042) to (1, 0.946). With
    // isScaleForIphone the bottom is 0 even when the strip has raised the area.
    rect->SetAnchors({area.x / width, isScaleForIphone ? 0.0f : area.y / height},
                     {(area.x + area.width) / width, (area.y + area.height) / height});
    if (isAutoScale) {
        const Platform::Engine::Rect current = rect->GetRect();
        AdjustScale();
        // The rate comes from the stored safe area, so the banner strip does not change the scale.
        const float rate = GetHeightRate();
        // At a rate of 0.9 a 1000 × 500 rectangle gets a size delta of about 100 × 50; at a rate
        // of 1 it gets zero.
        rect->SetSizeDelta({current.width - rate * current.width, current.height - rate * current.height});
    }
}

Corvane::Rect SafeAreaAdjuster::RecalculateSafeAreaForBanner(Corvane::Rect safeArea, float share) {
    return Corvane::Rect{safeArea.x, safeArea.y + safeArea.height * share, safeArea.width,
                         safeArea.height - safeArea.height * share};
}

void SafeAreaAdjuster::AdjustScale() {
    const float rate = GetHeightRate();
    if (Platform::Engine::RectTransform* rect = rect_.Get()) rect->SetLocalScale({rate, rate, 1});
}

float SafeAreaAdjuster::GetHeightRate() const {
    if (_screenSize.second <= 0) return 0;
    return std::clamp(_safeArea.height / static_cast<float>(_screenSize.second), 0.0f, 1.0f);
}

std::pair<std::int32_t, std::int32_t> SafeAreaAdjuster::GetNormalScreenSize() {
    return {Platform::Engine::Screen::Width(), Platform::Engine::Screen::Height()};
}

// True only when the screen is exactly the device's resolution with its sides swapped. For None
// the row is 0 × 0, so a real screen gives false.
bool SafeAreaAdjuster::isLandscape() const {
    const Resolution device = Resolutions()[IndexOf(simulateType)];
    return Platform::Engine::Screen::Width() == device.second && Platform::Engine::Screen::Height() == device.first;
}

SafeAreaAdjuster::SimulateType SafeAreaAdjuster::GetSimulateTypeFromCurrentResolution() const {
    const int width = Platform::Engine::Screen::Width();
    const int height = Platform::Engine::Screen::Height();
    const auto& table = Resolutions();
    for (std::size_t i = 0; i < kTypes; ++i) {
        const auto [w, h] = table[i];
        // Either orientation matches: 2436 × 1125 finds row 1 just as 1125 × 2436 does. Row 0
        // matches only a 0 × 0 screen and gives None, the same as no match.
        if ((w == width && h == height) || (w == height && h == width)) return static_cast<SimulateType>(i);
    }
    return SimulateType::None;
}

Corvane::Rect SafeAreaAdjuster::GetSimulationSafeArea(SimulateType type) const {
    const SafeAreas& areas = SafeAreaResolutions()[IndexOf(type)];
    return isLandscape() ? areas.landscape : areas.portrait;
}

std::pair<std::int32_t, std::int32_t> SafeAreaAdjuster::GetSimulationResolution(SimulateType type) const {
    const Resolution device = Resolutions()[IndexOf(type)];
    // Swapped along with the area from GetSimulationSafeArea, so that Apply divides landscape
    // pixels by landscape sides.
    return isLandscape() ? Resolution{device.second, device.first} : device;
}

// Runs from both OnDestroy and the destructor; the flag makes the second call do nothing. A later
// Apply would subscribe again.
void SafeAreaAdjuster::Unsubscribe() {
    if (!_isSubscribed) return;
    _isSubscribed = false;
    Corvane::BottomArea::RemovePersistentListener(TANDREL_LISTENER(this, &SafeAreaAdjuster::Apply));
}

}  // namespace Lanmere::Tandrel::View
