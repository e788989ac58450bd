#pragma once

#include <string_view>
#include <unordered_map>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector4.h"

namespace Platform::Engine {

// Per-renderer shader values laid over its material without making a material instance: a renderer
// keeps a copy of the block last applied (BaseRenderer::SetPropertyBlock) and the display reads its
// vectors before the material's. Writing the same names again replaces the values in place, so a
// block reused frame after frame allocates nothing once its names are known. Main thread only.
class MaterialPropertyBlock final {
public:
    bool IsEmpty() const { return vectors_.empty(); }
    void Clear() { vectors_.clear(); }

    bool HasVector(int id) const { return vectors_.contains(id); }
    bool HasVector(std::string_view name) const;
    // Zero for a vector never set.
    Vector4 GetVector(int id) const;
    Vector4 GetVector(std::string_view name) const;
    void SetVector(int id, Vector4 value) { vectors_[id] = value; }
    void SetVector(std::string_view name, Vector4 value);
    // A colour is kept as the vector (r, g, b, a); transparent black for one never set.
    void SetColor(int id, Color value) { SetVector(id, {value.r, value.g, value.b, value.a}); }
    void SetColor(std::string_view name, Color value);
    Color GetColor(int id) const;
    Color GetColor(std::string_view name) const;

private:
    std::unordered_map<int, Vector4> vectors_;
};

}  // namespace Platform::Engine
