#include "sdk/core/json/Serializer.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace Lanmere::Corvane::Tools {
namespace {

// A colour channel as 0..255: times 255, rounded to nearest with halves to even, clamped.
int Channel(float value) {
    if (std::isnan(value)) return 0;
    const float scaled = std::nearbyint(value * 255.0f);
    return static_cast<int>(std::clamp(scaled, 0.0f, 255.0f));
}

}  // namespace

void Serializer::WriteDate(const Platform::DateTime& value, std::string_view format) {
    if (format.empty()) {
        out_.Put('"');
        out_.Long(value.ToBinary());
        out_.Put('"');
    } else {
        // The formatted text is escaped like any other string, so a literal in the format cannot
        // break the document.
        out_.String(value.ToString(format));
    }
}

void Serializer::WriteFloats(std::initializer_list<float> components) {
    out_.Put('[');
    bool first = true;
    for (const float component : components) {
        if (!first) out_.Put(',');
        first = false;
        out_.Float(component);
    }
    out_.Put(']');
}

void Serializer::WriteMath(const Platform::Engine::Vector2& v) { WriteFloats({v.x, v.y}); }
void Serializer::WriteMath(const Platform::Engine::Vector3& v) { WriteFloats({v.x, v.y, v.z}); }
void Serializer::WriteMath(const Platform::Engine::Vector4& v) { WriteFloats({v.x, v.y, v.z, v.w}); }
void Serializer::WriteMath(const Platform::Engine::Rect& v) { WriteFloats({v.x, v.y, v.width, v.height}); }
void Serializer::WriteMath(const Platform::Engine::Quaternion& v) { WriteFloats({v.x, v.y, v.z, v.w}); }

void Serializer::WriteMath(const Platform::Engine::Vector2Int& v) {
    out_.Put('[');
    out_.Long(v.x);
    out_.Put(',');
    out_.Long(v.y);
    out_.Put(']');
}

void Serializer::WriteMath(const Platform::Engine::Vector3Int& v) {
    out_.Put('[');
    out_.Long(v.x);
    out_.Put(',');
    out_.Long(v.y);
    out_.Put(',');
    out_.Long(v.z);
    out_.Put(']');
}

void Serializer::WriteMath(const Platform::Engine::Color& v) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    out_.Put("\"#");
    for (const float channel : {v.r, v.g, v.b, v.a}) {
        const int value = Channel(channel);
        out_.Put(kHex[value >> 4]);
        out_.Put(kHex[value & 0xF]);
    }
    out_.Put('"');
}

}  // namespace Lanmere::Corvane::Tools
