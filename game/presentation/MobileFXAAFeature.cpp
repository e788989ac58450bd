/*
 * Smooths jagged edges on the processor, in the frame handed over by the off-screen display.
 * Create makes the material and installs a hook; for each frame the hook copies the settings into
 * the material, and Execute reads them back from there. Changed settings therefore take effect on
 * the next hooked frame. The hook holds a raw pointer to this object, so Dispose must remove it
 * before the object goes away.
 */
#include "game/presentation/MobileFXAAFeature.h"

#include <algorithm>
#include <cstdint>

#include "platform/display/OffscreenDisplay.h"
#include "platform/engine/Material.h"
#include "platform/engine/Texture2D.h"

namespace Game {

namespace {

// Weighted brightness on a 0 to 1 scale, the same scale as the contrast threshold. The weights add
// up to 1, so white gives 1.
float Luma(const Platform::Engine::Color32& c) { return (0.299f * c.r + 0.587f * c.g + 0.114f * c.b) / 255.0f; }

}  // namespace

MobileFXAAFeature::~MobileFXAAFeature() { Dispose(true); }

void MobileFXAAFeature::Create() {
    // Calling Create again keeps the existing material and hook, and calling it after Dispose sets
    // both up anew.
    if (!_fxaaMaterial) _fxaaMaterial = std::make_shared<Platform::Engine::Material>(ShaderName);
    _hasPass = true;
    if (!_hooked) {
        Platform::Display::OffscreenDisplay::SetPostProcess([this](Platform::Engine::Texture2D& frame) {
            if (AddRenderPasses(CameraKind::Game)) Execute(frame);
        });
        _hooked = true;
    }
}

bool MobileFXAAFeature::AddRenderPasses(CameraKind camera) {
    if (!_fxaaMaterial || !_hasPass) return false;
    if (camera == CameraKind::Preview || camera == CameraKind::Reflection) return false;
    UpdateMaterialProperties();
    ++enqueued_;
    return true;
}

void MobileFXAAFeature::UpdateMaterialProperties() {
    if (!_fxaaMaterial) return;
    _fxaaMaterial->SetFloat(KeywordLow, settings.quality == FXAAQuality::Low ? 1.0f : 0.0f);
    _fxaaMaterial->SetFloat(KeywordHigh, settings.quality == FXAAQuality::High ? 1.0f : 0.0f);
    _fxaaMaterial->SetFloat(PropContrastThreshold, settings.contrastThreshold);
    _fxaaMaterial->SetFloat(PropRelativeThreshold, settings.relativeThreshold);
    _fxaaMaterial->SetFloat(PropSubpixelBlending, settings.subpixelBlending);
}

void MobileFXAAFeature::Dispose(bool disposing) {
    // A call with false changes nothing: material and hook both stay.
    if (!disposing) return;
    _fxaaMaterial.reset();
    _hasPass = false;
    if (_hooked) {
        Platform::Display::OffscreenDisplay::SetPostProcess(nullptr);
        _hooked = false;
    }
}

std::vector<std::string> MobileFXAAFeature::RecordRenderGraph(bool targetIsBackBuffer) {
    if (targetIsBackBuffer) return {};
    return {"MobileFXAA_Apply", "MobileFXAA_CopyBack"};
}

void MobileFXAAFeature::Execute(Platform::Engine::Texture2D& colour) const {
    if (!_fxaaMaterial) return;
    const int w = colour.Width();
    const int h = colour.Height();
    // Border pixels lack a neighbour and are never blended, so below 3 pixels in either direction
    // there is nothing to do.
    if (w < 3 || h < 3) return;
    const float contrast = _fxaaMaterial->GetFloat(PropContrastThreshold);
    const float relative = _fxaaMaterial->GetFloat(PropRelativeThreshold);
    float blend = _fxaaMaterial->GetFloat(PropSubpixelBlending);
    // With a blend of 0.75, Low gives 0.375 and High 0.9375; on High, 0.8 or more reaches the cap
    // of 1.
    if (_fxaaMaterial->GetFloat(KeywordLow) > 0.5f) blend *= 0.5f;
    if (_fxaaMaterial->GetFloat(KeywordHigh) > 0.5f) blend = std::min(1.0f, blend * 1.25f);
    // Neighbours are read from this copy. Reading the texture being written would mix in the
    // already blended pixels above and to the left, and smear the picture.
    const std::vector<Platform::Engine::Color32> source = colour.Pixels();   // the intermediate copy
    auto& out = colour.EditPixels();
    auto at = [&](int x, int y) -> const Platform::Engine::Color32& { return source[static_cast<std::size_t>(y * w + x)]; };
    for (int y = 1; y < h - 1; ++y) {
        for (int x = 1; x < w - 1; ++x) {
            const auto& m = at(x, y);
            const auto& n = at(x, y - 1);
            const auto& s = at(x, y + 1);
            const auto& e = at(x + 1, y);
            const auto& wv = at(x - 1, y);
            const float lm = Luma(m), ln = Luma(n), ls = Luma(s), le = Luma(e), lw = Luma(wv);
            const float highest = std::max({lm, ln, ls, le, lw});
            const float range = highest - std::min({lm, ln, ls, le, lw});
            // The brightest value includes the pixel itself. With the default thresholds, a
            // brightest luma of 0.8 needs a range of about 0.133, while at 0.2 the fixed 0.0625 is
            // the larger and applies. A range equal to the threshold is blended.
            if (range < std::max(contrast, relative * highest)) continue;
            auto mix = [&](std::uint8_t own, int sum) {
                const float mean = static_cast<float>(sum) / 4.0f;
                // A channel of 200 whose neighbours add up to 400 has a mean of 100, and a blend
                // of 0.75 gives 125. Adding 0.5 after the clamp rounds to nearest, and 255.5 still
                // truncates to 255.
                return static_cast<std::uint8_t>(std::clamp(own + (mean - own) * blend, 0.0f, 255.0f) + 0.5f);
            };
            // Alpha is not written, so the pixel keeps its own.
            auto& p = out[static_cast<std::size_t>(y * w + x)];
            p.r = mix(m.r, n.r + s.r + e.r + wv.r);
            p.g = mix(m.g, n.g + s.g + e.g + wv.g);
            p.b = mix(m.b, n.b + s.b + e.b + wv.b);
        }
    }
}

}  // namespace Game
