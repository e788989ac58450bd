/*
 * Lays out the strip along the bottom edge of the screen that holds the ad banner, its background
 * and the penalty skins, and tells listeners how much of the screen it takes. BottomArea clones
 * two templates onto the SDK canvas, sizes them from the banner's dimensions and drives an
 * optional native blocker. The current instance, the active flag and the listener lists live in
 * one static state, so listeners can be added before an area exists and outlast it. Templates must
 * be registered before a BottomArea is constructed, and Activate and Deactivate work as a pair.
 */
#include "sdk/monetization/ads/BottomArea.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogConsole.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Subscription.h"
#include "platform/engine/TemplateCatalog.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "sdk/core/config/ResourceData.h"
#include "sdk/core/listeners/ListenerPair.h"
#include "sdk/core/listeners/SceneUnload.h"
#include "sdk/core/location/ReflectionHelper.h"
#include "sdk/core/ui/UIElements.h"
#include "sdk/device/BaseBottomAreaBlocker.h"
#include "sdk/device/NativeData.h"

namespace Lanmere::Corvane::Tools {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::RectTransform;
using Platform::Engine::Vector2;

// Process-wide state behind the static methods of BottomArea. The instance pointer does not own
// the area; the area's constructor sets it and its destructor clears it.
struct BottomAreaState {
    BottomArea* instance = nullptr;  // _Instance
    Internal::ListenerPair<void(float, float)> onVisibilityChanged;
    ListenerList<void()> onCloseButton;  // the banner area's _closeButtonPress
    bool isActive = false;
    Platform::Engine::Subscription sceneUnloaded;
    const Platform::Engine::Application* subscribedApp = nullptr;
};

BottomAreaState& TheBottomAreaState() {
    // Built on first use, so listeners may be added from other static initialisers without
    // depending on their order.
    static BottomAreaState state;
    return state;
}

// Empties the scene-scoped list at every scene unload of the running application.
void FollowBottomAreaSceneUnloads() {
    BottomAreaState& state = TheBottomAreaState();
    const auto* app = Platform::Engine::Application::TryCurrent();
    // Subscribes once per application object. With no application yet it does nothing and the next
    // call tries again; a different application replaces the old subscription.
    if (app == nullptr || app == state.subscribedApp) return;
    state.subscribedApp = app;
    state.sceneUnloaded =
        Internal::OnEverySceneUnload([] { TheBottomAreaState().onVisibilityChanged.ClearOrdinary(); });
}

// At least 1, because the relative heights divide by it.
float ScreenHeight() { return static_cast<float>(std::max(Platform::Engine::Screen::Height(), 1)); }
float ScreenWidth() { return static_cast<float>(Platform::Engine::Screen::Width()); }
// The device's bottom safe inset in pixels (the safe area's lower edge).
float BottomInset() { return NativeData::SafeArea().y; }

// The vertical world scale of the band.
float VerticalScale(const RectTransform& band) {
    // Measures how many world units one local unit covers: 2 on a canvas scaled by 2. A band
    // scaled to almost nothing answers 1, since callers divide by the result. Callers reset the
    // band's own scale first, so only its parents' scale counts.
    const float scale = band.TransformPoint({0, 1}).y - band.TransformPoint({0, 0}).y;
    return std::abs(scale) > 1e-6f ? scale : 1.0f;
}

// The band anchored along the bottom edge with this height; answers its height ÷ screen height.
float AnchorToBottom(RectTransform& band, float height) {
    band.SetAnchors({0, 0}, {1, 0});
    band.SetPivot({0.5f, 0});
    band.SetOffsetMin({0, 0});
    band.SetOffsetMax({0, height});
    // Measured from the world corners rather than from the argument, so the canvas scale is
    // included. Corner 0 is the bottom left and corner 1 the top left: a height of 75 under a
    // scale of 2 spans 150, which is 0.1 of a 1500-pixel screen.
    Vector2 corners[4];
    band.GetWorldCorners(corners);
    return (corners[1].y - corners[0].y) / ScreenHeight();
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA"; none for anything else.
std::optional<Platform::Engine::Color> ParseHtmlColour(std::string_view text) {
    if (text.empty() || text[0] != '#') return std::nullopt;
    text.remove_prefix(1);
    std::vector<int> digits;
    for (const char c : text) {
        const int digit = HexDigit(c);
        // One bad character rejects the whole text, so a half-read colour never gets out.
        if (digit < 0) return std::nullopt;
        digits.push_back(digit);
    }
    // Alpha stays 1 for the forms that carry none.
    float channels[4] = {1, 1, 1, 1};
    if (digits.size() == 3 || digits.size() == 4) {
        // Multiplying by 17 doubles the digit, as the short form means: F gives 15 * 17 = 255 and
        // 8 gives 136, the same as 88.
        for (std::size_t i = 0; i < digits.size(); ++i) channels[i] = static_cast<float>(digits[i] * 17) / 255.0f;
    } else if (digits.size() == 6 || digits.size() == 8) {
        for (std::size_t i = 0; i < digits.size() / 2; ++i) {
            // Two digits make one channel: "80" gives 8 * 16 + 0 = 128, about 0.5 after the
            // division.
            channels[i] = static_cast<float>(digits[2 * i] * 16 + digits[2 * i + 1]) / 255.0f;
        }
    } else {
        return std::nullopt;
    }
    return Platform::Engine::Color{channels[0], channels[1], channels[2], channels[3]};
}

// Looks a template up by the name that the given settings field holds. Missing settings and an
// empty name end in the same exception, and an unknown name in another, so a returned reference
// always points at a template.
const GameObject& AreaTemplate(const std::string& (*field)(const Core::ResourceData&), std::string_view fieldName) {
    const Core::ResourceData* settings = Core::ResourceData::Instance();
    const std::string name = settings != nullptr ? field(*settings) : std::string();
    if (name.empty()) throw std::runtime_error("The SDK's build settings name no " + std::string(fieldName) + " template");
    const GameObject* found = Platform::Engine::TemplateCatalog::Load(name);
    if (found == nullptr) throw std::runtime_error("There is no template '" + name + "' for " + std::string(fieldName));
    return *found;
}

const std::string& SafeAreaField(const Core::ResourceData& data) { return data.SafeArea; }
const std::string& BannerAreaField(const Core::ResourceData& data) { return data.BannerArea; }

// Clones the template under the SDK canvas and returns the clone's own component, not the
// template's. A template without a T is a setup error and throws.
template <class T>
T& MakeArea(const GameObject& original, std::string_view fieldName) {
    GameObject& made = GameObject::Instantiate(original, &Core::Internal::UIElements::CanvasTransform().GetGameObject());
    T* area = made.GetComponent<T>();
    if (area == nullptr) throw std::runtime_error("The " + std::string(fieldName) + " template has no " + std::string(fieldName));
    return *area;
}

// Endless by design: it ends only when OnDisable stops it. The picture list must not be empty
// while it runs, because the index is wrapped with its size; three pictures give 0, 1, 2, 0 and so
// on, one second each.
Platform::Engine::Routine CycleHardBannerPictures(NoConnectionHardBanner* banner) {
    for (std::size_t index = 0;; index = (index + 1) % banner->_hardBannerImages.size()) {
        if (banner->_bannerImage != nullptr) banner->_bannerImage->SetSprite(banner->_hardBannerImages[index]);
        co_await Platform::Engine::WaitSeconds{1.0};
    }
}

// Red is the top byte and alpha the lowest: 0xFF000080 becomes full red at about half opacity.
Platform::Engine::Color FromRgba(std::uint32_t rgba) {
    return {static_cast<float>((rgba >> 24) & 0xFF) / 255.0f, static_cast<float>((rgba >> 16) & 0xFF) / 255.0f,
            static_cast<float>((rgba >> 8) & 0xFF) / 255.0f, static_cast<float>(rgba & 0xFF) / 255.0f};
}

// A stretched child band with an image of this colour.
GameObject& Band(GameObject& parent, std::string name, Platform::Engine::Color colour) {
    GameObject& band = GameObject::CreateTemplate(std::move(name));
    auto& rect = band.AddComponent<RectTransform>();
    band.SetParent(&parent);
    // Anchors at opposite corners with zero offsets make the band fill its parent and follow it
    // when the parent is resized.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, 0});
    band.AddComponent<Platform::Engine::Image>().SetColor(colour);
    return band;
}

// Builds the tree root, PenaltySkin, then SoftBanner and HardBanner side by side. The components
// hold raw pointers into this tree; RemapReferences turns them to the copies when the tree is
// cloned, so every new pointer to a part of it needs a line there.
GameObject& BuildSafeArea() {
    GameObject& root = GameObject::CreateTemplate("SafeArea");
    root.AddComponent<RectTransform>();
    auto& skin = Band(root, "PenaltySkin", {0, 0, 0, 0});
    auto& soft = Band(skin, "SoftBanner", FromRgba(BottomAreaTemplates::SOFT_SKIN_RGBA));
    auto& hard = Band(skin, "HardBanner", {1, 1, 1, 1});
    auto& pictures = hard.AddComponent<NoConnectionHardBanner>();
    pictures._bannerImage = hard.GetComponent<Platform::Engine::Image>();
    for (const std::uint32_t rgba : BottomAreaTemplates::HARD_SKIN_RGBA) {
        pictures._hardBannerImages.push_back(Platform::Engine::Sprite::Create(Platform::Engine::Texture2D::Solid(4, 4, FromRgba(rgba))));
    }
    auto& skins = skin.AddComponent<PenaltySkin>();
    skins._softBanner = &soft;
    skins._hardBanner = &hard;
    // All three start hidden, so nothing is drawn over the area until ChangeSkin picks a skin.
    skin.SetActive(false);
    soft.SetActive(false);
    hard.SetActive(false);
    root.AddComponent<SafeArea>()._penaltySkin = &skins;
    return root;
}

GameObject& BuildBannerArea() {
    GameObject& root = GameObject::CreateTemplate("BannerArea");
    root.AddComponent<RectTransform>();
    auto& background = root.AddComponent<Platform::Engine::Image>();
    // Fully transparent until BannerArea::Init applies the configured colour.
    background.SetColor({0, 0, 0, 0});
    GameObject& close = GameObject::CreateTemplate("CloseButton");
    auto& rect = close.AddComponent<RectTransform>();
    close.SetParent(&root);
    rect.SetAnchors({1, 1}, {1, 1});
    rect.SetSizeDelta({48, 48});
    close.AddComponent<Platform::Engine::Image>();
    // The button stays hidden until somebody listens to it; BannerArea::Init and
    // AddCloseButtonListener show it.
    close.SetActive(false);
    auto& area = root.AddComponent<BannerArea>();
    area._bg = &background;
    area._closeButtonObj = &close;
    return root;
}

}  // namespace

// ---- NoConnectionHardBanner ----

void NoConnectionHardBanner::OnEnable() {
    if (_hardBannerImages.empty()) {
        // No pictures to cycle: show none rather than divide by zero.
        if (_bannerImage != nullptr) _bannerImage->SetSprite(nullptr);
        return;
    }
    // Each time the banner is enabled the cycle starts again from the first picture.
    cycle_ = StartRoutine(CycleHardBannerPictures(this));
}

void NoConnectionHardBanner::OnDisable() { StopRoutine(cycle_); }

// Only the image is part of the cloned tree; the sprites are not objects in it and need no
// remapping.
void NoConnectionHardBanner::RemapReferences(const Platform::Engine::CloneMap& map) { map.Remap(_bannerImage); }

// ---- PenaltySkin ----

void PenaltySkin::ActivateSoftBanner() {
    // The parent is switched on too, since DeactivateAll hides the skins through it and a child of
    // an inactive object does not show.
    GetGameObject().SetActive(true);
    if (_softBanner != nullptr) _softBanner->SetActive(true);
    if (_hardBanner != nullptr) _hardBanner->SetActive(false);
}

// Mirror of ActivateSoftBanner: one skin goes off as the other comes on. Enabling the hard banner
// also starts its picture cycle through OnEnable.
void PenaltySkin::ActivateHardBanner() {
    GetGameObject().SetActive(true);
    if (_softBanner != nullptr) _softBanner->SetActive(false);
    if (_hardBanner != nullptr) _hardBanner->SetActive(true);
}

// Hides both skins through their parent and leaves their own flags as they are; the next Activate
// call sets both flags anew.
void PenaltySkin::DeactivateAll() { GetGameObject().SetActive(false); }

void PenaltySkin::RemapReferences(const Platform::Engine::CloneMap& map) {
    map.Remap(_hardBanner);
    map.Remap(_softBanner);
}

// ---- SafeArea ----

void SafeArea::Init() {
    const Monetization::BannerBackgroundConfig& background = Monetization::BannerConfig::BannerBackground();
    // Copied once, so a later change of the configuration reaches ChangeSkin only through another
    // Init.
    _softPenaltyActive = background.softPenalty;
    _hardPenaltyActive = background.hardPenalty;
}

void SafeArea::SetSize(Platform::Engine::Vector2Int size) {
    RectTransform* band = GetGameObject().GetRectTransform();
    if (band == nullptr) return;
    // Must come before VerticalScale, which would otherwise measure the band's own old scale as
    // well.
    band->SetLocalScale({1, 1, 1});
    const float scale = VerticalScale(*band);
    const bool zero = size.x == 0 && size.y == 0;
    // Scales the banner to the full screen width and turns pixels into canvas units. A 320 x 50
    // banner on a 1080-pixel screen with a scale of 2 gives 1080 / 320 * 50 / 2 = 84.375. A zero
    // width gives 0 instead of a division by zero.
    const float height = zero || size.x == 0 ? 0.0f : ScreenWidth() / static_cast<float>(size.x) * static_cast<float>(size.y) / scale;
    relativeHeight = AnchorToBottom(*band, height);
    // Comes after the measurement on purpose: the band is stretched over the device's bottom
    // inset, but relativeHeight covers the banner alone. With an inset of 60 pixels and a scale of
    // 2 the 84.375 units grow to 114.375.
    band->SetOffsetMax({0, height + BottomInset() / scale});
}

void SafeArea::ChangeSkin(Penalty penalty) {
    if (_penaltySkin == nullptr) return;
    switch (penalty) {
        case Penalty::Red:
        case Penalty::Black:
            // Hard wins over soft when both are configured, and soft stands in when hard is off.
            // With only soft on, Red and Yellow look the same; with only hard on, Yellow shows no
            // skin.
            if (_hardPenaltyActive) {
                _penaltySkin->ActivateHardBanner();
            } else if (_softPenaltyActive) {
                _penaltySkin->ActivateSoftBanner();
            } else {
                _penaltySkin->DeactivateAll();
            }
            break;
        case Penalty::Yellow:
            if (_softPenaltyActive) {
                _penaltySkin->ActivateSoftBanner();
            } else {
                _penaltySkin->DeactivateAll();
            }
            break;
        case Penalty::None:
        case Penalty::Green: _penaltySkin->DeactivateAll(); break;
    }
}

void SafeArea::SetActive(bool active) { GetGameObject().SetActive(active); }

void SafeArea::RemapReferences(const Platform::Engine::CloneMap& map) { map.Remap(_penaltySkin); }

// ---- BannerArea ----

void BannerArea::Init() {
    if (_bg != nullptr) {
        // A text that does not parse leaves the template's colour in place.
        if (const auto colour = ParseHtmlColour(Monetization::BannerConfig::BannerBackground().color)) _bg->SetColor(*colour);
    }
    // Listeners may have been added before this area existed; the button then has to appear
    // straight away.
    if (_closeButtonObj != nullptr && !(TheBottomAreaState().onCloseButton.Count() == 0)) _closeButtonObj->SetActive(true);
}

void BannerArea::SetSize(float width, float height) {
    RectTransform* band = GetGameObject().GetRectTransform();
    if (band == nullptr) return;
    band->SetLocalScale({1, 1, 1});
    // A banner without size collapses the band, which also keeps the width out of the division
    // below.
    if (std::abs(height) < 1e-6f || width == 0) {
        band->SetOffsetMin({0, 0});
        band->SetOffsetMax({0, 0});
        band->SetSizeDelta({band->SizeDelta().x, 0});
        return;
    }
    const float scale = VerticalScale(*band);
    // Same scaling as in SafeArea::SetSize: 50 high and 320 wide on a 1080-pixel screen gives
    // 168.75 at a scale of 1.
    const float scaled = height * (ScreenWidth() / width) / scale;
    relativeHeight = AnchorToBottom(*band, scaled);
    band->SetOffsetMax({0, scaled + BottomInset() / scale});
}

void BannerArea::SetSize(const Platform::Engine::Rect& rect) {
    RectTransform* band = GetGameObject().GetRectTransform();
    if (band == nullptr) return;
    // Sizes by anchors instead of offsets, from the screen's bottom up to the top edge of the
    // rectangle, so the gap below it is covered too. With y 40 and height 160 on a 2000-pixel
    // screen the band ends at 0.1.
    band->SetAnchors({0, 0}, {1, (rect.height + rect.y) / ScreenHeight()});
    band->SetOffsetMin({0, 0});
    band->SetOffsetMax({0, 0});
    band->SetAnchoredPosition({0, 0});
}

void BannerArea::AddCloseButtonListener(const Listener<void()>& listener) {
    // The button is visible only while it has listeners: the first one added shows it here, and
    // RemoveCloseButtonListener hides it with the last.
    if (_closeButtonObj != nullptr && !_closeButtonObj->ActiveSelf()) _closeButtonObj->SetActive(true);
    TheBottomAreaState().onCloseButton += listener;
}

void BannerArea::RemoveCloseButtonListener(const Listener<void()>& listener) {
    ListenerList<void()>& listeners = TheBottomAreaState().onCloseButton;
    listeners -= listener;
    // The count is read after the removal, so taking out a listener that was never added does not
    // hide a button others still use.
    if (_closeButtonObj != nullptr && _closeButtonObj->ActiveSelf() && listeners.Count() == 0) _closeButtonObj->SetActive(false);
}

void BannerArea::PressCloseButton() { Internal::SafeInvoke(TheBottomAreaState().onCloseButton); }

void BannerArea::SetActive(bool active) { GetGameObject().SetActive(active); }

void BannerArea::RemapReferences(const Platform::Engine::CloneMap& map) {
    map.Remap(_closeButtonObj);
    map.Remap(_bg);
}

// ---- BlockedArea ----

BlockedArea::BlockedArea() = default;
BlockedArea::~BlockedArea() = default;

// Turns the configured height type into a function instead of a number, so that types based on the
// screen, the inset or the banner are worked out afresh at each call. Results are whole pixels,
// cut off rather than rounded.
void BlockedArea::Init() {
    using Monetization::BlockedAreaType;
    _blockedAreaConfig = Monetization::BannerConfig::BannerBlocker();
    const float height = _blockedAreaConfig.height;
    switch (_blockedAreaConfig.heightType) {
        case BlockedAreaType::PixelBased: _getHeight = [height] { return static_cast<int>(height); }; break;
        case BlockedAreaType::SafeAreaBased: _getHeight = [] { return static_cast<int>(BottomInset()); }; break;
        // A ratio of 0.125 on a 1920-pixel screen gives 240.
        case BlockedAreaType::RatioBased: _getHeight = [height] { return static_cast<int>(height * ScreenHeight()); }; break;
        case BlockedAreaType::BannerRelativeRatio:
            _getHeight = [height] {
                // The ratio applies to the banner's height and the inset is added whole, since
                // RelativeSafeHeight leaves it out: 0.0625 * 1920 * 1.5 + 60 = 240.
                return static_cast<int>(BottomArea::RelativeSafeHeight() * ScreenHeight() * height + BottomInset());
            };
            break;
        case BlockedAreaType::None:
        // Leaves the height function unset, so Height answers 0, and creates no blocker.
        default: return;
    }
    // A banner-relative height may still be 0 here, because the safe area gets its size only in
    // Activate. That type therefore gets its blocker regardless, while the others need a positive
    // height now.
    if (_getHeight() > 0 || _blockedAreaConfig.heightType == BlockedAreaType::BannerRelativeRatio) {
        try {
            _blocker = Core::Internal::ReflectionHelper::GetServiceInstance<Internal::BaseBottomAreaBlocker>();
        } catch (const std::runtime_error&) {
            _blocker.reset();  // the platform has no native blocker
        }
    }
}

void BlockedArea::SetActive(bool active) {
    if (_blocker == nullptr) return;
    if (active) {
        // The height is taken at this moment; a blocker already created does not follow later
        // changes of the banner or screen.
        _blocker->Create(Height());
    } else {
        _blocker->Destroy();
    }
}

int BlockedArea::Height() const { return _getHeight ? _getHeight() : 0; }

float BlockedArea::GetBannerRelativeHeight() const { return static_cast<float>(Height()) / ScreenHeight(); }

// ---- BottomArea ----

BottomArea::BottomArea() {
    // Set first, so that the height function tried out in _blockedArea.Init finds this area
    // through the static getters. The safe area must be made before that call for the same reason.
    TheBottomAreaState().instance = this;
    FollowBottomAreaSceneUnloads();
    _safeArea = &MakeArea<SafeArea>(AreaTemplate(&SafeAreaField, "SafeArea"), "SafeArea");
    _safeArea->Init();
    _bannerArea = &MakeArea<BannerArea>(AreaTemplate(&BannerAreaField, "BannerArea"), "BannerArea");
    _bannerArea->Init();
    _blockedArea.Init();
}

BottomArea::~BottomArea() {
    BottomAreaState& state = TheBottomAreaState();
    // Only the current instance clears the shared state; one already replaced leaves its
    // successor's pointer and flag alone. The listener lists stay filled for the next area.
    if (state.instance == this) {
        if (state.isActive) PenaltyManager::RemovePersistentListener(CORVANE_LISTENER(this, &BottomArea::OnPenaltyChanged));
        state.instance = nullptr;
        state.isActive = false;
    }
}

void BottomArea::Activate(Platform::Engine::Vector2Int size) {
    BottomAreaState& state = TheBottomAreaState();
    // A second call while active does nothing, even with another size; to resize, deactivate
    // first.
    if (state.isActive) return;
    state.isActive = true;
    if (_bannerArea != nullptr) _bannerArea->SetActive(true);
    if (_safeArea == nullptr) return;
    _safeArea->SetActive(true);
    _safeArea->SetSize(size);
    // The current status is applied by hand because the listener added below hears only later
    // changes.
    _safeArea->ChangeSkin(PenaltyManager::Status());
    // Sent after the sizing, so listeners get the new heights, and with isActive already true, so
    // they may query the area.
    state.onVisibilityChanged.Invoke(_safeArea->relativeHeight, _bannerArea != nullptr ? _bannerArea->relativeHeight : 0.0f);
    PenaltyManager::AddPersistentListener(CORVANE_LISTENER(this, &BottomArea::OnPenaltyChanged));
}

void BottomArea::Deactivate() {
    BottomAreaState& state = TheBottomAreaState();
    if (!state.isActive) return;
    state.isActive = false;
    if (_safeArea != nullptr) {
        // Zero size brings relativeHeight to 0, so RelativeSafeHeight reports no area while it is
        // inactive.
        _safeArea->SetSize({0, 0});
        _safeArea->SetActive(false);
    }
    if (_bannerArea != nullptr) _bannerArea->SetActive(false);
    state.onVisibilityChanged.Invoke(0.0f, 0.0f);
    // Must name the same object and method as the registration in Activate, or the area would go
    // on hearing penalty changes while inactive.
    PenaltyManager::RemovePersistentListener(CORVANE_LISTENER(this, &BottomArea::OnPenaltyChanged));
}

void BottomArea::SetBannerArea(bool isActive, float width, float height) {
    // The flag steers only the blocker; the band itself is shown and hidden by Activate and
    // Deactivate. A blocker with a banner-relative height reads the safe area's height, so call
    // Activate before this for it to match the banner.
    if (_bannerArea != nullptr) _bannerArea->SetSize(width, height);
    _blockedArea.SetActive(isActive);
}

void BottomArea::OnPenaltyChanged(Penalty penalty) {
    if (_safeArea != nullptr) _safeArea->ChangeSkin(penalty);
}

bool BottomArea::IsActive() { return TheBottomAreaState().isActive; }

float BottomArea::RelativeSafeHeight() {
    const BottomArea* area = TheBottomAreaState().instance;
    // Answers 0 while there is no area, so callers need no check of their own. The device's bottom
    // inset is not included.
    return area != nullptr && area->_safeArea != nullptr ? area->_safeArea->relativeHeight : 0.0f;
}

float BottomArea::RelativeBannerHeight() {
    const BottomArea* area = TheBottomAreaState().instance;
    return area != nullptr && area->_bannerArea != nullptr ? area->_bannerArea->relativeHeight : 0.0f;
}

void BottomArea::AddListener(const VisibilityListener& listener) {
    // Needed here as well as in the constructor: a listener added before any area exists must also
    // be dropped when its scene unloads.
    FollowBottomAreaSceneUnloads();
    TheBottomAreaState().onVisibilityChanged.Add(listener);
}

void BottomArea::RemoveListener(const VisibilityListener& listener) { TheBottomAreaState().onVisibilityChanged.Remove(listener); }

void BottomArea::AddPersistentListener(const VisibilityListener& listener) {
    // This list is not emptied at scene unloads, so whoever adds a listener here has to remove it.
    TheBottomAreaState().onVisibilityChanged.AddPersistent(listener);
}

void BottomArea::RemovePersistentListener(const VisibilityListener& listener) {
    TheBottomAreaState().onVisibilityChanged.RemovePersistent(listener);
}

void BottomArea::AddCloseButtonListener(const Listener<void()>& listener) {
    BottomArea* area = TheBottomAreaState().instance;
    if (area != nullptr && area->_bannerArea != nullptr) {
        // Goes through the area so that the button appears along with its first listener. Without
        // an area the listener waits in the shared list, and BannerArea::Init shows the button
        // later.
        area->_bannerArea->AddCloseButtonListener(listener);
    } else {
        TheBottomAreaState().onCloseButton += listener;
    }
}

void BottomArea::RemoveCloseButtonListener(const Listener<void()>& listener) {
    BottomArea* area = TheBottomAreaState().instance;
    if (area != nullptr && area->_bannerArea != nullptr) {
        area->_bannerArea->RemoveCloseButtonListener(listener);
    } else {
        TheBottomAreaState().onCloseButton -= listener;
    }
}

void BottomArea::TriggerVisibilityChanged() {
    Platform::Engine::LogConsole::Info("TriggerVisibilityChanged");
    // Reaches only the scene-scoped listeners and always reports zero heights; the area's real
    // size and active flag are neither read nor changed.
    Internal::SafeInvoke(TheBottomAreaState().onVisibilityChanged.Ordinary(), 0.0f, 0.0f);
}

// Drops the instance pointer, all listeners and the scene subscription together. As subscribedApp
// is cleared too, the next listener or area subscribes again.
void BottomArea::ResetForTests() { TheBottomAreaState() = BottomAreaState{}; }

// ---- Templates ----

void BottomAreaTemplates::Register() {
    // Registers builder functions under fixed names. The build settings must hold these names for
    // AreaTemplate to find them.
    Platform::Engine::TemplateCatalog::Register(std::string(SafeArea), &BuildSafeArea);
    Platform::Engine::TemplateCatalog::Register(std::string(BannerArea), &BuildBannerArea);
}

}  // namespace Lanmere::Corvane::Tools
