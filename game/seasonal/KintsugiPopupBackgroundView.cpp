#include "game/seasonal/KintsugiPopupBackgroundView.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "framework/listeners/Listener.h"
#include "game/animations/KintsugiVaseView.h"
#include "game/presentation/BasePlatformHapticProvider.h"
#include "game/presentation/VibrationType.h"
#include "game/seasonal/KintsugiVaseConfig.h"
#include "game/ui/layout/TemplateLayout.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogConsole.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Tweens.h"
#include "sdk/admin/SuperUser.h"

namespace Game {
namespace {

using Platform::Engine::Color32;

Color32 VaseRgb(std::uint32_t rgb, std::uint8_t alpha) {
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb), alpha};
}

// Whether the point lies inside the outline (even-odd rule).
bool InsideOutline(const std::vector<KintsugiVaseView::Point>& outline, float x, float y) {
    bool inside = false;
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const auto& a = outline[i];
        const auto& b = outline[j];
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

}  // namespace

KintsugiPopupBackgroundView::~KintsugiPopupBackgroundView() { _chargingWait.Kill(); }

KintsugiPopupBackgroundView& KintsugiPopupBackgroundView::MakeTemplate() {
    using Platform::Engine::GameObject;
    using Platform::Engine::RectTransform;
    GameObject& root = GameObject::CreateTemplate("KintsugiPopupBackground");
    TemplateLayout::Stretch(root.AddComponent<RectTransform>());
    root.AddComponent<Platform::Engine::Canvas>();
    auto& view = root.AddComponent<KintsugiPopupBackgroundView>();
    // The wall behind, the water's band across the lower third, the vase standing at the water's edge.
    Platform::Engine::Image& wall = TemplateLayout::AddImage(root, "Background", {0, 0}, {1, 1}, {0.96f, 0.92f, 0.86f, 1});
    view.backgroundTransform = wall.GetGameObject().GetComponent<RectTransform>();
    Platform::Engine::Image& water = TemplateLayout::AddImage(root, "Water", {0, 0}, {1, 0.34f}, {0.62f, 0.76f, 0.78f, 1});
    view.foregroundTransform = water.GetGameObject().GetComponent<RectTransform>();
    view.vaseParentTransform = &TemplateLayout::Centred(root, "VaseParent", {0, 20}, {240, 300});
    return view;
}

std::shared_ptr<Platform::Engine::Texture2D> KintsugiPopupBackgroundView::PaintVase(const KintsugiVaseView& vase, std::int32_t placedStages,
                                                                                   int width) {
    width = std::max(width, 8);
    const int height = std::max(8, static_cast<int>(std::lround(static_cast<float>(width) * vase.VaseHeight())));
    // Each pixel's piece: -1 outside the vase, else stage * 64 + piece.
    std::vector<int> owner(static_cast<std::size_t>(width * height), -1);
    for (int row = 0; row < height; ++row) {
        const float y = 1.0f - (static_cast<float>(row) + 0.5f) / static_cast<float>(height);
        for (int column = 0; column < width; ++column) {
            const float x = (static_cast<float>(column) + 0.5f) / static_cast<float>(width);
            for (std::size_t stage = 0; stage < vase.stages.size(); ++stage) {
                const auto& pieces = vase.stages[stage].pieces;
                for (std::size_t piece = 0; piece < pieces.size(); ++piece) {
                    if (pieces[piece].outline.size() >= 3 && InsideOutline(pieces[piece].outline, x, y)) {
                        owner[static_cast<std::size_t>(row * width + column)] = static_cast<int>(stage * 64 + piece);
                    }
                }
            }
        }
    }
    const auto ownerAt = [&](int column, int row) {
        if (column < 0 || row < 0 || column >= width || row >= height) return -1;
        return owner[static_cast<std::size_t>(row * width + column)];
    };
    const Color32 body = VaseRgb(vase.bodyColor, 255);
    const Color32 seam = VaseRgb(vase.seamColor, 255);
    const Color32 silhouette = VaseRgb(vase.bodyColor, 60);
    auto texture = std::make_shared<Platform::Engine::Texture2D>(width, height);
    std::vector<Color32> pixels(static_cast<std::size_t>(width * height), Color32{0, 0, 0, 0});
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const int own = ownerAt(column, row);
            if (own < 0) continue;
            Color32& pixel = pixels[static_cast<std::size_t>(row * width + column)];
            if (own / 64 >= placedStages) {
                pixel = silhouette;
                continue;
            }
            // A placed piece meets another piece along a gold seam; its rim to the outside stays plain.
            bool seamHere = false;
            for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
                const int next = ownerAt(column + dx, row + dy);
                if (next >= 0 && next != own) seamHere = true;
            }
            pixel = seamHere ? seam : body;
        }
    }
    texture->SetPixels(std::move(pixels));
    return texture;
}

void KintsugiPopupBackgroundView::DrawVase(std::int32_t placedStages) {
    if (vaseParentTransform == nullptr) return;
    if (_vase == nullptr) {
        if (_vaseImage != nullptr) _vaseImage->GetGameObject().SetActive(false);
        return;
    }
    if (_vaseImage == nullptr) {
        Platform::Engine::GameObject& object = Platform::Engine::GameObject::Create("Vase");
        auto& rect = object.AddComponent<Platform::Engine::RectTransform>();
        rect.SetParent(&vaseParentTransform->GetGameObject());
        rect.SetAnchors({0.5f, 0}, {0.5f, 0});
        rect.SetPivot({0.5f, 0});
        rect.SetAnchoredPosition({0, 0});
        _vaseImage = &object.AddComponent<Platform::Engine::Image>();
        _vaseImage->SetRaycastTarget(false);
    }
    _vaseImage->GetGameObject().SetActive(true);
    const float width = vaseParentTransform->GetRect().width;
    auto picture = PaintVase(*_vase, std::max(placedStages, 0), std::max(8, static_cast<int>(width / 2)));
    auto* rect = _vaseImage->GetGameObject().GetComponent<Platform::Engine::RectTransform>();
    rect->SetSizeDelta({width, width * static_cast<float>(picture->Height()) / static_cast<float>(picture->Width())});
    _vaseImage->SetSprite(Platform::Engine::Sprite::Create(picture));
}

void KintsugiPopupBackgroundView::RemapReferences(const Platform::Engine::CloneMap& map) {
    Cloneable::RemapReferences(map);
    map.Remap(foregroundTransform);
    map.Remap(backgroundTransform);
    map.Remap(vaseParentTransform);
    map.Remap(_vaseImage);
}

void KintsugiPopupBackgroundView::Initialize(const KintsugiVaseConfig& vaseConfig, std::int32_t stageIndex, std::int32_t vaseIndex,
                                             VFXConfig* vfxConfig, AnimationConfig* animationConfig,
                                             BasePlatformHapticProvider* hapticProvider, std::function<void()> piecePlacedAction,
                                             float waitTime, SoundManager* soundManager) {
    _stageIndex = stageIndex;
    // The scene's own copy of the template: the animations move its pieces.
    const auto vase = vaseConfig.GetVaseTemplate(vaseIndex);
    _vase = vase != nullptr ? std::make_shared<KintsugiVaseView>(vase->Instance()) : nullptr;
    _hapticProvider = hapticProvider;
    _vfxConfig = vfxConfig;
    _animationConfig = animationConfig;
    _waitTime = waitTime;
    _piecePlacedAction = std::move(piecePlacedAction);
    _soundManager = soundManager;
    ++waterRenderersEnabled;
    DrawVase(_stageIndex - 1);   // the pieces of the stages before this one
    _animation = KintsugiBackgroundAnimation{};
    _animation.SetAnimInitialState(GetAnimationModel());
}

KintsugiBackgroundAnimationModel KintsugiPopupBackgroundView::GetAnimationModel() {
    KintsugiBackgroundAnimationModel model;
    model.stageIndex = _stageIndex;
    model.vase = _vase.get();
    model.vaseHeight = _vase != nullptr ? _vase->VaseHeight() : 0;
    model.WaitTimeForVaseSilhouette = _waitTime;
    model.foregroundTransform = foregroundTransform;
    model.backgroundTransform = backgroundTransform;
    model.vaseParentTransform = vaseParentTransform;
    model.vaseTransform = _vaseImage != nullptr ? _vaseImage->GetRectTransform() : nullptr;
    const Platform::Engine::ObjectRef<KintsugiPopupBackgroundView> self(this);
    using Listener = Lanmere::Tandrel::Listener<void()>;
    model.hapticAction = Listener::FromCallable([self] {
        if (self) self.Get()->ChargingRoutine();
    });
    model.piecePlacementHapticAction = Listener::FromCallable([self] {
        if (self) self.Get()->TriggerPiecePlacementHaptic();
    });
    model.onPiecePlacementCompleted = Listener::FromCallable([self] {
        if (self) self.Get()->OnPiecePlacementCompleted();
    });
    model.vaseGlowAction = Listener::FromCallable([self] {
        if (self && self.Get()->_vase != nullptr) self.Get()->_vase->AnimateVaseGlowMaterial();
    });
    model.piecePlacedAction = _piecePlacedAction;
    model.soundManager = _soundManager;
    return model;
}

void KintsugiPopupBackgroundView::BackgroundOpeningAnimation() { _animation.AnimateBackgroundOpening(GetAnimationModel()); }

void KintsugiPopupBackgroundView::BackgroundIntroOpeningAnimation() { _animation.AnimateIntroBackgroundOpening(GetAnimationModel()); }

Platform::Tween::Sequence KintsugiPopupBackgroundView::StageCompletedBackgroundAnimation(std::int32_t stageIndex) {
    _stageIndex = stageIndex;
    return _animation.AnimateStageIntro(GetAnimationModel());
}

Platform::Tween::Sequence KintsugiPopupBackgroundView::StageCompletedBackgroundTapAnimation(std::int32_t stageIndex) {
    _stageIndex = stageIndex;
    if (stageIndex > 4) return KintsugiCompletedBackgroundAnimation(stageIndex);
    DrawVase(stageIndex);   // the claimed stage's piece glued on
    return _animation.AnimateStageOutro(GetAnimationModel());
}

Platform::Tween::Sequence KintsugiPopupBackgroundView::KintsugiCompletedBackgroundAnimation(std::int32_t stageIndex) {
    _stageIndex = stageIndex;
    DrawVase(stageIndex);
    return _animation.AnimateFinalStage(GetAnimationModel());
}

void KintsugiPopupBackgroundView::AnimateAppear() { _animation.AnimateAppear(); }

void KintsugiPopupBackgroundView::Haptic(int type) {
    if (_hapticProvider != nullptr) _hapticProvider->PlayHaptic(static_cast<VibrationType>(type));
}

void KintsugiPopupBackgroundView::TriggerInitialTapHaptic() { Haptic(static_cast<int>(VibrationType::Success)); }
void KintsugiPopupBackgroundView::TriggerChargingHaptic() { Haptic(static_cast<int>(VibrationType::Light)); }
void KintsugiPopupBackgroundView::TriggerExtraChargingHaptic() { Haptic(static_cast<int>(VibrationType::Medium)); }
void KintsugiPopupBackgroundView::TriggerChargingCompletedHaptic() { Haptic(static_cast<int>(VibrationType::Failure)); }
void KintsugiPopupBackgroundView::TriggerPiecePlacementHaptic() { Haptic(static_cast<int>(VibrationType::Heavy)); }

void KintsugiPopupBackgroundView::ChargingRoutine() {
    _chargingWait.Kill();
    TriggerInitialTapHaptic();
    ChargingStep(0, false);
}

// One tick of the routine: the half's haptic, then the curve's wait before the next tick; a wait
// of 0 or less leaves the half at once (the second half then starts at the same point in time).
void KintsugiPopupBackgroundView::ChargingStep(float elapsed, bool secondHalf) {
    const float end = secondHalf ? HAPTIC_DURATION : HAPTIC_DURATION / 2;
    if (elapsed >= end) {
        if (secondHalf) {
            TriggerChargingCompletedHaptic();
        } else {
            ChargingStep(elapsed, true);
        }
        return;
    }
    if (secondHalf) {
        TriggerExtraChargingHaptic();
    } else {
        TriggerChargingHaptic();
    }
    const float wait = hapticCurve.Evaluate(elapsed / HAPTIC_DURATION);
    if (wait <= 0) {
        if (secondHalf) {
            TriggerChargingCompletedHaptic();
        } else {
            ChargingStep(elapsed, true);
        }
        return;
    }
    _chargingWait = Platform::Tween::DelayedCall(wait, [this, elapsed, wait, secondHalf] { ChargingStep(elapsed + wait, secondHalf); });
}

void KintsugiPopupBackgroundView::OnPiecePlacementCompleted() {
    if (Lanmere::Corvane::Admin::SuperUser::IsActive()) Platform::Engine::LogConsole::Info("OnPiecePlacementCompleted");
    if (_vase != nullptr) _vase->PlayPlacementAnimation();
}

}  // namespace Game
