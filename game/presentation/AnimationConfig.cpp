/*
 * Turns the JSON text of the animation configuration into an AnimationConfig and finds its presets
 * by name. Load reads the text and hands it to FromJson, which parses it into the Stored types and
 * copies each record into the member that a table links to its name. The same four tables serve
 * the name lists and the Find methods, so a name means the same member in all of them. Unknown
 * names are logged and skipped, and a text that is missing or cannot be read gives a default
 * configuration.
 */
#include "game/presentation/AnimationConfig.h"

#include <exception>
#include <optional>
#include <utility>

#include "platform/engine/Resources.h"
#include "sdk/core/json/CorvaneJson.h"
#include "sdk/core/json/JsonMarkers.h"
#include "sdk/core/json/TextMap.h"
#include "sdk/core/logging/Log.h"

namespace Game {
namespace {

using Platform::Engine::AnimationCurve;
using Platform::Engine::Keyframe;
using Lanmere::Corvane::Tools::TextMap;

// The stored forms of the asset. A curve is a list of keys [time, value, in-slope, out-slope].
using StoredCurve = std::vector<std::vector<float>>;

// The stored form keeps the ease as text, so that a name without a match can be reported and the
// rest of the record still used. The initial values here stand for whatever the reader does not
// set.
struct StoredPreset {
    std::string ease = "OutQuad";
    float duration = 0;
    StoredCurve curve;
    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("ease", ease);
        v("duration", duration);
        v("curve", curve);
    }
};

// Position, scale and rotation have separate durations, while the three position curves share
// displacementDuration.
struct StoredCurvedPreset {
    StoredCurve horizontalPositionCurve, verticalPositionCurve, zPositionCurve, scaleCurve, rotationCurve;
    float displacementDuration = 0, scaleDuration = 0, rotationDuration = 0;
    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("horizontalPositionCurve", horizontalPositionCurve);
        v("verticalPositionCurve", verticalPositionCurve);
        v("zPositionCurve", zPositionCurve);
        v("scaleCurve", scaleCurve);
        v("rotationCurve", rotationCurve);
        v("displacementDuration", displacementDuration);
        v("scaleDuration", scaleDuration);
        v("rotationDuration", rotationDuration);
    }
};

// Its curves are stored like the others but become ease functions rather than AnimationCurve
// objects when FromJson copies them.
struct StoredCameraPreset {
    StoredCurve zoomInCurve, displacementCurve;
    float zoomInDuration = 0, displacementDuration = 0;
    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("zoomInCurve", zoomInCurve);
        v("zoomInDuration", zoomInDuration);
        v("displacementCurve", displacementCurve);
        v("displacementDuration", displacementDuration);
    }
};

// targetAlpha starts as true, so a record that does not set it still has it on.
struct StoredTextPreset {
    StoredCurve animationCurve;
    float delayBetweenCharacters = 0, characterAnimationDuration = 0;
    bool targetAlpha = true;
    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("animationCurve", animationCurve);
        v("delayBetweenCharacters", delayBetweenCharacters);
        v("characterAnimationDuration", characterAnimationDuration);
        v("targetAlpha", targetAlpha);
    }
};

// The top level of the JSON: one map per kind of preset, keyed by the preset's name. The four
// kinds are looked up in separate tables, so a name placed under the wrong kind is reported as
// unknown.
struct StoredAnimationConfig {
    TextMap<StoredPreset> presets;
    TextMap<StoredCurvedPreset> curvedPresets;
    TextMap<StoredCameraPreset> cameraPresets;
    TextMap<StoredTextPreset> textPresets;
    template <class V>
    void Describe(V& v) {
        v(Lanmere::Corvane::Tools::JsonSerializable());
        v("presets", presets);
        v("curvedPresets", curvedPresets);
        v("cameraPresets", cameraPresets);
        v("textPresets", textPresets);
    }
};

// Each row pairs a JSON name with a pointer to a member of AnimationConfig. The pointer belongs to
// no object, so one shared table works for any configuration, whether it is being filled or read.
template <class T>
using Table = std::vector<std::pair<const char*, T AnimationConfig::*>>;

// A new preset needs a member in AnimationConfig and a row here. Without the row its record is
// logged as unknown, the member keeps its default value, and FindPreset returns null for it. Being
// local to the function, the table is built at the first call, which spares it from depending on
// the order in which other files' statics are set up.
const Table<AnimationPreset>& Presets() {
    static const Table<AnimationPreset> table{
    {"popupInAnimation", &AnimationConfig::popupInAnimation},
    {"popupOutAnimation", &AnimationConfig::popupOutAnimation},
    {"defaultAppearAnimation", &AnimationConfig::defaultAppearAnimation},
    {"portalScaleInMainAnimation", &AnimationConfig::portalScaleInMainAnimation},
    {"portalScaleInSecondaryAnimation", &AnimationConfig::portalScaleInSecondaryAnimation},
    {"roundedButtonScaleInAnimation", &AnimationConfig::roundedButtonScaleInAnimation},
    {"roundedButtonFadeInAnimation", &AnimationConfig::roundedButtonFadeInAnimation},
    {"gameplayButtonsFadeInAnimation", &AnimationConfig::gameplayButtonsFadeInAnimation},
    {"gameplayButtonsFadeOutAnimation", &AnimationConfig::gameplayButtonsFadeOutAnimation},
    {"emphasizedAppearAnimation", &AnimationConfig::emphasizedAppearAnimation},
    {"secondaryAppearAnimation", &AnimationConfig::secondaryAppearAnimation},
    {"toastMessageInAnimationPreset", &AnimationConfig::toastMessageInAnimationPreset},
    };
    return table;
}

const Table<CurvedAnimationPreset>& CurvedPresets() {
    static const Table<CurvedAnimationPreset> table{
    {"hintTutorialOrbInAnimation", &AnimationConfig::hintTutorialOrbInAnimation},
    {"hintTutorialOrbOutAnimation", &AnimationConfig::hintTutorialOrbOutAnimation},
    {"hintTutorialOrbAnimation", &AnimationConfig::hintTutorialOrbAnimation},
    {"hintAnimationOrbAppearPreset", &AnimationConfig::hintAnimationOrbAppearPreset},
    {"hintAnimationOrbMovementPreset", &AnimationConfig::hintAnimationOrbMovementPreset},
    {"extraWordsOrbMoveAnimationPreset", &AnimationConfig::extraWordsOrbMoveAnimationPreset},
    {"hintTutorialOrbLetterMovementPreset", &AnimationConfig::hintTutorialOrbLetterMovementPreset},
    {"hintTutorialOrbLetterMovementPreset2", &AnimationConfig::hintTutorialOrbLetterMovementPreset2},
    {"swipeTutorialInPreset", &AnimationConfig::swipeTutorialInPreset},
    {"bonusWordTutorialOrbMovementAnimationPreset", &AnimationConfig::bonusWordTutorialOrbMovementAnimationPreset},
    {"dailyPuzzleOrbProgressAnimationPreset1", &AnimationConfig::dailyPuzzleOrbProgressAnimationPreset1},
    {"dailyPuzzleCardClaimOrbAnimationPreset", &AnimationConfig::dailyPuzzleCardClaimOrbAnimationPreset},
    {"dailyPuzzleCardCollectedOrbAnimationPreset", &AnimationConfig::dailyPuzzleCardCollectedOrbAnimationPreset},
    {"dailyPuzzleRewardOrbOutAnimationPreset", &AnimationConfig::dailyPuzzleRewardOrbOutAnimationPreset},
    {"dailyPuzzleTutorialOrbAnimationPresetIn", &AnimationConfig::dailyPuzzleTutorialOrbAnimationPresetIn},
    {"dailyPuzzleTutorialOrbAnimationPresetOut", &AnimationConfig::dailyPuzzleTutorialOrbAnimationPresetOut},
    {"botanicIntroOrbMovementPreset", &AnimationConfig::botanicIntroOrbMovementPreset},
    {"botanicOutroOrbMovementPreset", &AnimationConfig::botanicOutroOrbMovementPreset},
    };
    return table;
}

const Table<CameraMovementPreset>& CameraPresets() {
    static const Table<CameraMovementPreset> table{
    {"cameraOwlFocusOutPreset", &AnimationConfig::cameraOwlFocusOutPreset},
    {"cameraOwlFocusInPreset", &AnimationConfig::cameraOwlFocusInPreset},
    {"cameraClaimAscendPreset", &AnimationConfig::cameraClaimAscendPreset},
    {"cameraClaimDescendPreset", &AnimationConfig::cameraClaimDescendPreset},
    {"instantCameraMovementPreset", &AnimationConfig::instantCameraMovementPreset},
    };
    return table;
}

const Table<TextAnimationPreset>& TextPresets() {
    static const Table<TextAnimationPreset> table{
    {"defaultTextFadeInAnimationPreset", &AnimationConfig::defaultTextFadeInAnimationPreset},
    {"defaultTextFadeOutAnimationPreset", &AnimationConfig::defaultTextFadeOutAnimationPreset},
    {"calmTextFadeInAnimationPreset", &AnimationConfig::calmTextFadeInAnimationPreset},
    };
    return table;
}

// The names come out in table order, not sorted.
template <class T>
std::vector<std::string> NamesOf(const Table<T>& table) {
    std::vector<std::string> names;
    for (const auto& [name, member] : table) names.emplace_back(name);
    return names;
}

// Compares the text exactly, including case, row by row. The result points into the given config,
// so it is valid as long as that object lives and does not follow a copy of it. A name without a
// row gives null.
template <class T>
T* Member(AnimationConfig& config, const Table<T>& table, std::string_view name) {
    for (const auto& [entry, member] : table) {
        if (name == entry) return &(config.*member);
    }
    return nullptr;
}

// The const twin serves the Find methods, which must not hand out write access to the presets.
template <class T>
const T* Member(const AnimationConfig& config, const Table<T>& table, std::string_view name) {
    for (const auto& [entry, member] : table) {
        if (name == entry) return &(config.*member);
    }
    return nullptr;
}

// An empty list gives a curve without keys.
AnimationCurve CurveOf(const StoredCurve& keys) {
    AnimationCurve curve;
    for (const auto& key : keys) {
        // A key needs at least a time and a value; a shorter entry is dropped without a message
        // and the others are kept.
        if (key.size() < 2) continue;
        // Missing slopes become 0, and numbers after the fourth are ignored. [0, 0] gives a flat
        // key at time 0, and [1, 1, 2] gives an in-slope of 2 and an out-slope of 0.
        curve.AddKey(Keyframe{key[0], key[1], key.size() > 2 ? key[2] : 0.0f, key.size() > 3 ? key[3] : 0.0f});
    }
    return curve;
}

// A curve of fewer than two keys eases linearly, as an empty camera curve does.
Platform::Tween::EaseFunction EaseOf(const StoredCurve& keys) {
    AnimationCurve curve = CurveOf(keys);
    // Counts the keys of the built curve rather than the stored entries: [[0, 0], [1]] holds two
    // entries, but the second is dropped, so the result is an empty function.
    if (curve.Length() < 2) return {};
    return curve.AsEase();
}

// Finds the ease by comparing the name with that of each value in turn, so the accepted spellings
// are those of EaseName, and case counts.
std::optional<Platform::Tween::Ease> NamedEase(std::string_view name) {
    // Walks the enum by number from Linear to InOutBounce, both included. This relies on the
    // values between them having no gaps, and an ease placed outside that range would not be found
    // by name.
    for (int value = static_cast<int>(Platform::Tween::Ease::Linear);
         value <= static_cast<int>(Platform::Tween::Ease::InOutBounce); ++value) {
        const auto ease = static_cast<Platform::Tween::Ease>(value);
        if (name == Platform::Tween::EaseName(ease)) return ease;
    }
    return std::nullopt;
}

// Logs and returns; the caller decides what to leave out.
void Unknown(std::string_view kind, std::string_view name) {
    Lanmere::Corvane::Core::Log::Error(AnimationConfig::LOG_TAG,
                                       "Unknown " + std::string(kind) + " in the animation configuration: " + std::string(name));
}

}  // namespace

// The list is built once and returned by reference, so callers may keep the reference without
// copying it.
const std::vector<std::string>& AnimationConfig::PresetNames() {
    static const std::vector<std::string> names = NamesOf(Presets());
    return names;
}
const std::vector<std::string>& AnimationConfig::CurvedPresetNames() {
    static const std::vector<std::string> names = NamesOf(CurvedPresets());
    return names;
}
const std::vector<std::string>& AnimationConfig::CameraPresetNames() {
    static const std::vector<std::string> names = NamesOf(CameraPresets());
    return names;
}
const std::vector<std::string>& AnimationConfig::TextPresetNames() {
    static const std::vector<std::string> names = NamesOf(TextPresets());
    return names;
}

// The pointer leads into this configuration and ends with it; null means that the name has no row
// in the table, so callers must check it.
const AnimationPreset* AnimationConfig::FindPreset(const std::string& name) const { return Member(*this, Presets(), name); }
const CurvedAnimationPreset* AnimationConfig::FindCurvedPreset(const std::string& name) const {
    return Member(*this, CurvedPresets(), name);
}
const CameraMovementPreset* AnimationConfig::FindCameraPreset(const std::string& name) const {
    return Member(*this, CameraPresets(), name);
}
const TextAnimationPreset* AnimationConfig::FindTextPreset(const std::string& name) const {
    return Member(*this, TextPresets(), name);
}

// Starts from a default AnimationConfig and overwrites the presets named in the text, so a preset
// that the text leaves out keeps its default. It catches nothing itself: an exception from the
// parser goes to the caller, and no half-filled configuration is returned.
AnimationConfig AnimationConfig::FromJson(const std::string& text) {
    auto stored = Lanmere::Corvane::Tools::CorvaneJson::Deserialize<StoredAnimationConfig>(text);
    AnimationConfig config;
    for (const auto& [name, record] : stored.presets) {
        AnimationPreset* preset = Member(config, Presets(), name);
        if (preset == nullptr) {
            Unknown("preset", name);
            // One unknown name costs its own record, and the loop goes on with the others.
            continue;
        }
        if (const auto ease = NamedEase(record.ease)) {
            preset->ease = *ease;
        } else {
            // The preset keeps the ease it had by default, while the duration and curve below are
            // still taken from the record.
            Unknown("ease", record.ease);
        }
        preset->duration = record.duration;
        // Replaces the default curve even when the record has no keys, in which case the preset
        // ends up with an empty curve.
        preset->curve = CurveOf(record.curve);
    }
    // Here and in the two loops below a matching record replaces every field it copies, so a
    // duration that it does not set becomes 0 instead of keeping the configuration's default.
    for (const auto& [name, record] : stored.curvedPresets) {
        CurvedAnimationPreset* preset = Member(config, CurvedPresets(), name);
        if (preset == nullptr) {
            Unknown("curved preset", name);
            continue;
        }
        preset->horizontalPositionCurve = CurveOf(record.horizontalPositionCurve);
        preset->verticalPositionCurve = CurveOf(record.verticalPositionCurve);
        preset->zPositionCurve = CurveOf(record.zPositionCurve);
        preset->scaleCurve = CurveOf(record.scaleCurve);
        preset->rotationCurve = CurveOf(record.rotationCurve);
        preset->displacementDuration = record.displacementDuration;
        preset->scaleDuration = record.scaleDuration;
        preset->rotationDuration = record.rotationDuration;
    }
    for (const auto& [name, record] : stored.cameraPresets) {
        CameraMovementPreset* preset = Member(config, CameraPresets(), name);
        if (preset == nullptr) {
            Unknown("camera preset", name);
            continue;
        }
        // With fewer than two usable keys EaseOf returns an empty function, which stands for
        // linear movement.
        preset->zoomInCurve = EaseOf(record.zoomInCurve);
        preset->zoomInDuration = record.zoomInDuration;
        preset->displacementCurve = EaseOf(record.displacementCurve);
        preset->displacementDuration = record.displacementDuration;
    }
    for (const auto& [name, record] : stored.textPresets) {
        TextAnimationPreset* preset = Member(config, TextPresets(), name);
        if (preset == nullptr) {
            Unknown("text preset", name);
            continue;
        }
        preset->animationCurve = CurveOf(record.animationCurve);
        preset->delayBetweenCharacters = record.delayBetweenCharacters;
        preset->characterAnimationDuration = record.characterAnimationDuration;
        preset->targetAlpha = record.targetAlpha;
    }
    return config;
}

// Reports its failures in the log and returns a default configuration, so the caller cannot tell
// from the result alone whether the text was read.
AnimationConfig AnimationConfig::Load(const Platform::Engine::Resources& resources) {
    const auto text = resources.LoadText(RESOURCE_PATH);
    if (!text) {
        Lanmere::Corvane::Core::Log::Error(LOG_TAG, std::string("No animation configuration at ") + RESOURCE_PATH);
        return {};
    }
    // Covers both the parsing and the copying in FromJson. Exceptions not derived from
    // std::exception still pass through.
    try {
        return FromJson(*text);
    } catch (const std::exception& error) {
        Lanmere::Corvane::Core::Log::Error(LOG_TAG, std::string("The animation configuration cannot be read: ") + error.what());
        return {};
    }
}

}  // namespace Game
