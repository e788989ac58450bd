/*
 * Animates a label by rewriting the vertex colours and positions of its mesh: staggered reveals, a
 * reveal with a pause, a pop that swaps the text at its peak, and a vertical swap. A public
 * animation method stores the model, rebuilds the mesh, fills the shared State and hands a
 * coroutine to the model's host. The coroutine keeps that State alive and evaluates the effect
 * once a frame. The mesh has to be rebuilt before its colours or positions are cached, because
 * later frames are computed from the cached values. The text helpers at the end turn raw text with
 * tags into the visible character indices that the reveals use.
 */
#include "game/presentation/TextAnimation.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "framework/listeners/Listener.h"
#include "framework/tools/SafeListenerExtensions.h"
#include "game/presentation/PresentationTweens.h"
#include "game/shell/MonoActionService.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/Text.h"
#include "platform/runtime/Utf.h"
#include "platform/tween/Tweener.h"
#include "sdk/core/logging/Log.h"

namespace Game {

using Platform::Engine::AnimationCurve;
using Platform::Engine::Color32;
using Platform::Engine::NextFrame;
using Platform::Engine::ObjectRef;
using Platform::Engine::Routine;
using Platform::Engine::Text;
using Platform::Engine::Vector3;
using Platform::Engine::WaitSeconds;

// Shared by the TextAnimation object and its routines, so a routine that is still running has
// valid data even after the object is gone. A later animation on the same object writes into the
// same State.
struct TextAnimation::State {
    ObjectRef<Text> text;
    AnimationCurve curve;
    std::shared_ptr<TextAnimationModel> model;
    float fadeOutDuration = 0.5f;
    std::vector<CharacterInfo> characterInfos;
    std::vector<float> characterStartTimes;
    std::vector<float> startTimes;
    // Equal to `startTimes` up to and including the pause character; later entries are moved back
    // by one common shift.
    std::vector<float> startTimesAdjusted;
    int pauseIndex = 0;
    // The moment the pause character is complete: its start plus one character duration. The
    // length of the pause itself is not included.
    float pauseTime = 0;
    // Base positions for the pop and the vertical swap. Each frame starts from these and not from
    // the previous frame's result, so scales and offsets do not build up.
    std::vector<Vector3> cachedMeshInfos;
    // -1 means that the layout had no character; colour and position writes are then skipped.
    int swapVertexIndex = -1;
    int swapMaterialIndex = 0;
    Colors swapBaseColors{};
    std::vector<Colors> verticalSwapBaseColors;
    MonoActionService* host = nullptr;
    Platform::Engine::RoutineHandle routine;
};

namespace {

enum class RevealKind { Plain, WithScale, StagePattern };

// Without a running application the step is 0, so a routine's clock stands still. The plain
// reveals and both swaps use this clock; the paused reveal uses the scaled one below.
float UnscaledFrameTime() {
    const auto* app = Platform::Engine::Application::TryCurrent();
    return app != nullptr ? static_cast<float>(app->UnscaledDeltaTime()) : 0.0f;
}

float ScaledFrameTime() {
    const auto* app = Platform::Engine::Application::TryCurrent();
    return app != nullptr ? static_cast<float>(app->DeltaTime()) : 0.0f;
}

// The routines ask this again after a wait, since the label may be destroyed or hidden between two
// frames. The reference is tested before it is dereferenced.
bool LabelAlive(const TextAnimation::State& state) {
    return state.text && state.text.Get()->GetGameObject().ActiveInHierarchy();
}

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Points into the label's live mesh, so callers fetch it again for each evaluation and do not keep
// it across a frame or a mesh rebuild. An index outside the mesh list gives null.
std::vector<Vector3>* MeshVertices(Text& text, int material) {
    auto& meshes = text.GetTextInfo().meshInfo;
    if (material < 0 || static_cast<std::size_t>(material) >= meshes.size()) return nullptr;
    return &meshes[static_cast<std::size_t>(material)].vertices;
}

std::vector<Color32>* MeshColors(Text& text, int material) {
    auto& meshes = text.GetTextInfo().meshInfo;
    if (material < 0 || static_cast<std::size_t>(material) >= meshes.size()) return nullptr;
    return &meshes[static_cast<std::size_t>(material)].colors32;
}

// The negative test must come before the cast: -1 becomes the largest size_t, and adding 4 wraps
// it to 3, which would pass the size test.
bool HasQuad(const std::vector<Color32>* colors, int vertexIndex) {
    return colors != nullptr && vertexIndex >= 0 && static_cast<std::size_t>(vertexIndex) + 4 <= colors->size();
}

// When the quad does not exist the result is four value-initialised colours, not an error.
TextAnimation::Colors ReadColors(Text& text, int material, int vertexIndex) {
    TextAnimation::Colors out{};
    const auto* colors = MeshColors(text, material);
    if (!HasQuad(colors, vertexIndex)) return out;
    for (std::size_t k = 0; k < 4; ++k) out[k] = (*colors)[static_cast<std::size_t>(vertexIndex) + k];
    return out;
}

// The four colours of a quad: the saved RGB with one alpha.
void WriteAlpha(Text& text, int material, int vertexIndex, const TextAnimation::Colors& base, std::uint8_t alpha) {
    auto* colors = MeshColors(text, material);
    if (!HasQuad(colors, vertexIndex)) return;
    for (std::size_t k = 0; k < 4; ++k) {
        Color32 c = base[k];
        c.a = alpha;
        (*colors)[static_cast<std::size_t>(vertexIndex) + k] = c;
    }
}

// The clamp comes first because converting a float outside the byte range to an integer is
// undefined behaviour.
std::uint8_t ToByte(float value) { return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 255.0f)); }

// Gathers one record per character slot of the layout, once per instance; false when there is none.
bool GatherRecords(TextAnimation::State& state) {
    if (!state.characterInfos.empty()) return true;
    Text& text = *state.text.Get();
    const auto& characters = text.GetTextInfo().characterInfo;
    if (characters.empty()) return false;
    state.characterInfos.reserve(characters.size());
    for (const auto& character : characters) {
        TextAnimation::CharacterInfo info;
        info.vertexIndex = character.vertexIndex;
        info.materialIndex = character.materialReferenceIndex;
        // The alpha read here does not matter for the reveals, since WriteAlpha replaces it; the
        // saved RGB is what they need.
        info.vertexColor = ReadColors(text, info.materialIndex, info.vertexIndex);
        info.originalVertexColor = info.vertexColor;
        state.characterInfos.push_back(info);
    }
    return true;
}

// The records are gathered once, but the label's layout can change later. With 10 records and 7
// characters in the layout only 7 are evaluated, so neither list is read past its end.
std::size_t EvaluatedCount(const TextAnimation::State& state) {
    return std::min(state.characterInfos.size(), state.text.Get()->GetTextInfo().characterInfo.size());
}

// A character's progress; within float rounding of its end it is complete (the paused reveal's last
// evaluation at its total time must leave the last character fully written).
float Progress(float t, float start, float duration) {
    // With no duration a character switches from 0 to complete at its start time, and the division
    // below is avoided.
    if (duration <= 0) return t >= start ? 1.0f : 0.0f;
    // For example, start 0.3 and duration 0.2 give 0.5 at t = 0.4. Before the start the clamp
    // holds the progress at 0.
    const float progress = Clamp01((t - start) / duration);
    return progress > 0.99999f ? 1.0f : progress;
}

// A reveal starts at the opposite of its target: 0 when `targetAlpha` is set, 255 when it is not.
float FromAlpha(const TextAnimationPreset& preset) { return 255.0f - (preset.targetAlpha ? 255.0f : 0.0f); }

std::uint8_t AlphaAt(const TextAnimationPreset& preset, float k) {
    const float to = preset.targetAlpha ? 255.0f : 0.0f;
    const float from = 255.0f - to;
    return ToByte(std::trunc(from + (to - from) * k));
}

// Alpha only; spaces and line feeds keep their slot but are never written.
void EvaluateCharacter(TextAnimation::State& state, std::size_t i, float t, float start) {
    Text& text = *state.text.Get();
    const auto& character = text.GetTextInfo().characterInfo[i];
    if (character.character == U' ' || character.character == U'\n') return;
    const auto& info = state.characterInfos[i];
    const auto& preset = state.model->textAnimationPreset;
    // Progress is linear in time; the curve shapes it before it becomes an alpha.
    const float k = state.curve.Evaluate(Progress(t, start, preset.characterAnimationDuration));
    WriteAlpha(text, info.materialIndex, info.vertexIndex, info.vertexColor, AlphaAt(preset, k));
}

// Alpha and a scale pop around the character's centre, from the cached positions.
void EvaluateCharacterWithPop(TextAnimation::State& state, std::size_t i, float t, float start, const AnimationCurve& pop) {
    Text& text = *state.text.Get();
    const auto& character = text.GetTextInfo().characterInfo[i];
    // An invisible character has no glyph to scale, so this version tests the layout's flag where
    // EvaluateCharacter tests for a space or line feed.
    if (!character.isVisible) return;
    const auto& info = state.characterInfos[i];
    const auto& preset = state.model->textAnimationPreset;
    const float progress = Progress(t, start, preset.characterAnimationDuration);
    WriteAlpha(text, info.materialIndex, info.vertexIndex, info.vertexColor, AlphaAt(preset, state.curve.Evaluate(progress)));
    auto* vertices = MeshVertices(text, info.materialIndex);
    const std::size_t v = static_cast<std::size_t>(info.vertexIndex);
    // The quad must fit in both the live mesh and the cached copy, which may differ in size. If it
    // does not, the alpha has already been written and only the scaling is left out.
    if (vertices == nullptr || info.vertexIndex < 0 || v + 4 > vertices->size() || v + 4 > state.cachedMeshInfos.size()) return;
    // The lower limit keeps a curve value of zero or less from collapsing or mirroring the quad.
    const float s = std::max(pop.Evaluate(progress), 0.0001f);
    // Vertices v and v + 2 serve as opposite corners, so their midpoint is the centre: corners (0,
    // 0) and (10, 20) give (5, 10).
    const Vector3 a = state.cachedMeshInfos[v];
    const Vector3 c = state.cachedMeshInfos[v + 2];
    const Vector3 centre{(a.x + c.x) / 2, (a.y + c.y) / 2, (a.z + c.z) / 2};
    // A small vertical shift that follows the scale: s = 1.5 raises the quad by 0.01, a scale
    // below 1 lowers it, and s = 1 leaves it in place.
    const float lift = (s - 1) * 0.02f;
    for (std::size_t k = 0; k < 4; ++k) {
        Vector3 scaled = TextAnimation::ScaleVertexAround(state.cachedMeshInfos[v + k], centre, s);
        if (std::abs(lift) > 0.00001f) scaled.y += lift;
        (*vertices)[v + k] = scaled;
    }
}

// Copies mesh 0. Without a mesh the cache becomes empty, so the size checks of the effects fail
// and no positions are written.
void CacheVertices(TextAnimation::State& state) {
    auto* vertices = MeshVertices(*state.text.Get(), 0);
    state.cachedMeshInfos = vertices != nullptr ? *vertices : std::vector<Vector3>{};
}

// Gives each character slot its own start time and evaluates all slots each frame until the total
// time has passed or the label is gone. The State arrives as a shared pointer by value, so the
// coroutine frame owns a share of it across waits.
Routine RevealRoutine(std::shared_ptr<TextAnimation::State> state, RevealKind kind, AnimationCurve pop) {
    co_await NextFrame{};
    if (!state->text || !GatherRecords(*state)) co_return;
    // A copy: a later animation of the same label replaces the model while this routine still runs.
    const auto preset = state->model->textAnimationPreset;
    std::set<int> pops;
    if (kind == RevealKind::StagePattern) pops = TextAnimation::GetVisibleDigitIndicesBeforeFirstSlash(state->text.Get());
    const std::size_t count = state->characterInfos.size();
    state->characterStartTimes.assign(count, 0);
    // A delay of 0.05 gives starts of 0, 0.05, 0.10 and so on. Spaces and line feeds have a slot
    // too, so they take up time in the stagger.
    for (std::size_t i = 0; i < count; ++i) state->characterStartTimes[i] = static_cast<float>(i) * preset.delayBetweenCharacters;
    co_await WaitSeconds{state->model->initialDelay};
    // Reaches beyond the end of the last character: with 10 characters, duration 0.2 and delay
    // 0.05, the last one ends at 0.65 while the total is 2.5.
    const float total = (preset.characterAnimationDuration + preset.delayBetweenCharacters) * static_cast<float>(count);
    float t = 0;
    while (t < total && LabelAlive(*state)) {
        const std::size_t evaluated = EvaluatedCount(*state);
        for (std::size_t i = 0; i < evaluated; ++i) {
            const float start = state->characterStartTimes[i];
            const bool popped = kind == RevealKind::WithScale ||
                                (kind == RevealKind::StagePattern && pops.contains(static_cast<int>(i)));
            if (popped) {
                EvaluateCharacterWithPop(*state, i, t, start, pop);
            } else {
                EvaluateCharacter(*state, i, t, start);
            }
        }
        // Called once after all characters have been written, so one frame needs a single update.
        state->text.Get()->UpdateVertexData();
        co_await NextFrame{};
        t += UnscaledFrameTime();
    }
}

// The paused reveal's evaluation: a character after the pause stays exactly at the start alpha
// until the pause character is complete.
void EvaluateHardSplit(TextAnimation::State& state, float t) {
    Text& text = *state.text.Get();
    const auto& preset = state.model->textAnimationPreset;
    const std::size_t evaluated = EvaluatedCount(state);
    for (std::size_t i = 0; i < evaluated; ++i) {
        const auto& character = text.GetTextInfo().characterInfo[i];
        if (character.character == U' ' || character.character == U'\n') continue;
        const auto& info = state.characterInfos[i];
        // The adjusted starts already lie at or after `pauseTime`, so progress would be 0 here.
        // Writing the start alpha directly also bypasses the curve, whose value at 0 need not be
        // 0.
        if (static_cast<int>(i) > state.pauseIndex && t < state.pauseTime) {
            WriteAlpha(text, info.materialIndex, info.vertexIndex, info.vertexColor, ToByte(FromAlpha(preset)));
            continue;
        }
        const float k = state.curve.Evaluate(Progress(t, state.startTimesAdjusted[i], preset.characterAnimationDuration));
        WriteAlpha(text, info.materialIndex, info.vertexIndex, info.vertexColor, AlphaAt(preset, k));
    }
    text.UpdateVertexData();
}

// Plays the stagger up to the pause character, lets that one finish, waits for the pause and then
// continues with the same stagger. The pause lies entirely in the shifted start times; the loop
// itself does not stop.
Routine PausedRevealRoutine(std::shared_ptr<TextAnimation::State> state, int pauseAfterIndex, float pauseDuration) {
    co_await NextFrame{};
    if (!state->text || !GatherRecords(*state)) co_return;
    // A copy: a later animation of the same label replaces the model while this routine still runs.
    const auto preset = state->model->textAnimationPreset;
    const int count = static_cast<int>(state->characterInfos.size());
    state->startTimes.assign(static_cast<std::size_t>(count), 0);
    for (int i = 0; i < count; ++i) state->startTimes[static_cast<std::size_t>(i)] = static_cast<float>(i) * preset.delayBetweenCharacters;
    // GatherRecords has made sure that there is at least one record, so the upper limit is not
    // below 0. An index of -1, as when no font tag was found, becomes 0 and the pause follows the
    // first character.
    state->pauseIndex = std::clamp(pauseAfterIndex, 0, count - 1);
    const auto at = [&](int i) { return state->startTimes[static_cast<std::size_t>(i)]; };
    state->pauseTime = at(state->pauseIndex) + preset.characterAnimationDuration;
    state->startTimesAdjusted = state->startTimes;
    if (state->pauseIndex + 1 < count) {
        // The first part moves the next character to the end of the pause character, the second
        // adds the pause. With delay 0.05, duration 0.2, pause index 3 and a pause of 1,
        // `pauseTime` is 0.35 and character 4 would start at 0.2; the shift is 0.15 + 1, so it
        // starts at 1.35.
        const float shift = std::max(0.0f, state->pauseTime - at(state->pauseIndex + 1)) + std::max(0.0f, pauseDuration);
        for (int i = state->pauseIndex + 1; i < count; ++i) state->startTimesAdjusted[static_cast<std::size_t>(i)] += shift;
    }
    state->characterStartTimes = state->startTimesAdjusted;
    // The adjusted starts do not decrease for a delay of zero or more, so the last one plus a
    // character duration is the end of the whole reveal.
    const float total = preset.characterAnimationDuration + state->startTimesAdjusted.back();
    if (state->model->initialDelay > 0) co_await WaitSeconds{state->model->initialDelay};
    float t = 0;
    while (t < total && LabelAlive(*state)) {
        EvaluateHardSplit(*state, t);
        co_await NextFrame{};
        t += ScaledFrameTime();
    }
    // The loop stops once t reaches the total, usually without a frame exactly there. This last
    // evaluation writes the end state of the characters.
    if (LabelAlive(*state)) EvaluateHardSplit(*state, total);
}

// Has to run again after each mesh rebuild, because new text can give the first character another
// quad, material or colour.
void CacheFirstCharacter(TextAnimation::State& state) {
    Text& text = *state.text.Get();
    const auto& characters = text.GetTextInfo().characterInfo;
    state.swapVertexIndex = characters.empty() ? -1 : characters[0].vertexIndex;
    state.swapMaterialIndex = characters.empty() ? 0 : characters[0].materialReferenceIndex;
    state.swapBaseColors = ReadColors(text, state.swapMaterialIndex, state.swapVertexIndex);
}

// Optionally fades the first character in, then scales it up and back down. The whole text is
// replaced at the peak of the pop, but only the first character's quad is scaled.
Routine ScaleAndSwapRoutine(std::shared_ptr<TextAnimation::State> state, std::string newText, bool fadeIn) {
    if (fadeIn) {
        if (!LabelAlive(*state)) co_return;
        // Alpha 0 is written before the first wait, so the fade begins from a transparent
        // character.
        WriteAlpha(*state->text.Get(), state->swapMaterialIndex, state->swapVertexIndex, state->swapBaseColors, 0);
        state->text.Get()->UpdateVertexData();
        co_await NextFrame{};
        float t = 0;
        while (t < TextAnimation::SWAP_FADE_IN_DURATION) {
            if (!LabelAlive(*state)) co_return;
            const float p = Clamp01(t / TextAnimation::SWAP_FADE_IN_DURATION);
            // The fade is fast at first and slows towards the end: p = 0.5 gives 0.75 of full
            // alpha, written as 191.
            WriteAlpha(*state->text.Get(), state->swapMaterialIndex, state->swapVertexIndex, state->swapBaseColors,
                       ToByte(std::trunc((1 - (1 - p) * (1 - p)) * 255.0f)));
            state->text.Get()->UpdateVertexData();
            co_await NextFrame{};
            t += UnscaledFrameTime();
        }
        if (!LabelAlive(*state)) co_return;
        // The loop ends without evaluating p = 1, so full alpha is written here.
        WriteAlpha(*state->text.Get(), state->swapMaterialIndex, state->swapVertexIndex, state->swapBaseColors, 255);
        state->text.Get()->UpdateVertexData();
        co_await NextFrame{};
    }
    if (!LabelAlive(*state)) co_return;
    CacheVertices(*state);
    bool swapped = false;
    float t = 0;
    while (t < TextAnimation::SWAP_POP_DURATION) {
        if (!LabelAlive(*state)) co_return;
        Text& text = *state->text.Get();
        const float c = Clamp01(t / TextAnimation::SWAP_POP_DURATION);
        // The test is for reaching half, not for hitting it exactly, so a step from 0.48 to 0.53
        // still swaps. The flag keeps later frames from setting the text again.
        if (!swapped && c >= 0.5f) {
            swapped = true;
            text.SetText(newText);
            // The rebuild must come before both cache calls; otherwise the second half of the pop
            // would scale the old text's quad.
            text.ForceMeshUpdate();
            CacheFirstCharacter(*state);
            CacheVertices(*state);
        }
        const auto& characters = text.GetTextInfo().characterInfo;
        auto* vertices = MeshVertices(text, state->swapMaterialIndex);
        const std::size_t v = static_cast<std::size_t>(state->swapVertexIndex);
        if (!characters.empty() && characters[0].isVisible && vertices != nullptr && state->swapVertexIndex >= 0 &&
            v + 4 <= vertices->size() && v + 4 <= state->cachedMeshInfos.size()) {
            const float e = c < 0.5f ? c : 1 - c;
            // `e` rises to 0.5 and falls again, which makes the pop symmetric. At c = 0.25 and at
            // c = 0.75 it has 0.75 of its extra scale, and at c = 0.5 all of it.
            const float s = 1 + (TextAnimation::SWAP_POP_MAX_SCALE - 1) * (1 - (1 - 2 * e) * (1 - 2 * e));
            const Vector3 a = state->cachedMeshInfos[v];
            const Vector3 b = state->cachedMeshInfos[v + 2];
            const Vector3 centre{(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2};
            for (std::size_t k = 0; k < 4; ++k) (*vertices)[v + k] = TextAnimation::ScaleVertexAround(state->cachedMeshInfos[v + k], centre, s);
            text.UpdateVertexData();
        }
        co_await NextFrame{};
        t += UnscaledFrameTime();
    }
}

void CacheVerticalSwap(TextAnimation::State& state) {
    Text& text = *state.text.Get();
    CacheVertices(state);
    const auto& characters = text.GetTextInfo().characterInfo;
    // One entry per layout slot, invisible ones included, so that index i means the same character
    // here and in the layout.
    state.verticalSwapBaseColors.assign(characters.size(), TextAnimation::Colors{});
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (!characters[i].isVisible) continue;
        state.verticalSwapBaseColors[i] = ReadColors(text, characters[i].materialReferenceIndex, characters[i].vertexIndex);
    }
}

// Every visible character moved by dy from its cached place, at one alpha.
void ApplyVerticalSwap(TextAnimation::State& state, float dy, std::uint8_t alpha) {
    Text& text = *state.text.Get();
    const auto& characters = text.GetTextInfo().characterInfo;
    // Bounded by both lists, since the layout may have changed after the colours were cached.
    for (std::size_t i = 0; i < characters.size() && i < state.verticalSwapBaseColors.size(); ++i) {
        const auto& character = characters[i];
        if (!character.isVisible || character.vertexIndex < 0) continue;
        auto* vertices = MeshVertices(text, character.materialReferenceIndex);
        const std::size_t v = static_cast<std::size_t>(character.vertexIndex);
        if (vertices != nullptr && v + 4 <= vertices->size() && v + 4 <= state.cachedMeshInfos.size()) {
            for (std::size_t k = 0; k < 4; ++k) {
                Vector3 moved = state.cachedMeshInfos[v + k];
                moved.y += dy;
                (*vertices)[v + k] = moved;
            }
        }
        // Runs even if the position check above failed; WriteAlpha makes its own check against the
        // colour list.
        WriteAlpha(text, character.materialReferenceIndex, character.vertexIndex, state.verticalSwapBaseColors[i], alpha);
    }
    text.UpdateVertexData();
}

// Moves the old text by the offset while it fades out, replaces it, then brings the new text in
// from the opposite side. Each half takes half of the total duration.
Routine VerticalSwapRoutine(std::shared_ptr<TextAnimation::State> state, std::string newText) {
    constexpr float half = TextAnimation::VERTICAL_SWAP_DURATION / 2;
    constexpr float offset = TextAnimation::VERTICAL_SWAP_OFFSET;
    float t = 0;
    while (true) {
        if (!LabelAlive(*state)) co_return;
        const float p = Clamp01(t / half);
        // Squaring p makes the old text start slowly and speed up: at p = 0.5 it has moved a
        // quarter of the offset and its alpha is 191.
        ApplyVerticalSwap(*state, offset * p * p, ToByte(std::trunc((1 - p * p) * 255.0f)));
        // Leaving after the evaluation means that the old text has been written fully transparent
        // before it is replaced. No wait lies between the last label check and the swap below, so
        // the label is still valid there.
        if (t >= half) break;
        co_await NextFrame{};
        t += UnscaledFrameTime();
    }
    Text& text = *state->text.Get();
    text.SetText(newText);
    text.ForceMeshUpdate();
    // The new text has its own quads, so positions and colours are cached again before the second
    // half uses them.
    CacheVerticalSwap(*state);
    t = 0;
    while (t < half && LabelAlive(*state)) {
        // `q` runs from 1 towards 0, so the new text starts at the negative offset with alpha 0
        // and slows down as it reaches its place.
        const float q = 1 - Clamp01(t / half);
        ApplyVerticalSwap(*state, -offset * q * q, ToByte(std::trunc((1 - q * q) * 255.0f)));
        co_await NextFrame{};
        t += UnscaledFrameTime();
    }
    // Puts the text exactly on its cached positions at full alpha, which the loop only approaches.
    if (LabelAlive(*state)) ApplyVerticalSwap(*state, 0, 255);
}

// Code points of the raw text.
std::u32string Points(std::string_view text) { return Platform::Utf::ToUtf32(text); }

// Folds only the ASCII letters A to Z; other code points are compared as they are.
char32_t Lower(char32_t c) { return c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c; }

// An empty pattern matches at `from` itself if that lies within the text. The loop condition keeps
// the comparison inside the text, also when the pattern is longer than what remains.
std::size_t FindIgnoreCase(const std::u32string& text, std::u32string_view what, std::size_t from) {
    if (what.empty()) return from <= text.size() ? from : std::u32string::npos;
    for (std::size_t i = from; i + what.size() <= text.size(); ++i) {
        bool equal = true;
        for (std::size_t k = 0; k < what.size() && equal; ++k) equal = Lower(text[i + k]) == Lower(what[k]);
        if (equal) return i;
    }
    return std::u32string::npos;
}

// Counts the code points in [start, end) that lie outside angle brackets; spaces count, the
// brackets do not. "<b>A</b>B" gives 2 for 0 to 9. A range that starts inside a tag counts the
// rest of that tag, since the scan begins outside one.
int CountVisiblePoints(const std::u32string& text, int start, int end) {
    int count = 0;
    bool inTag = false;
    for (int i = std::max(start, 0); i < end && i < static_cast<int>(text.size()); ++i) {
        const char32_t c = text[static_cast<std::size_t>(i)];
        if (c == U'<') {
            inTag = true;
        } else if (c == U'>') {
            inTag = false;
        } else if (!inTag) {
            ++count;
        }
    }
    return count;
}

}  // namespace

TextAnimation::TextAnimation() : _state(std::make_shared<State>()) {}

const std::vector<TextAnimation::CharacterInfo>& TextAnimation::CharacterInfos() const { return _state->characterInfos; }
const std::vector<float>& TextAnimation::CharacterStartTimes() const { return _state->characterStartTimes; }
const std::vector<float>& TextAnimation::StartTimesAdjusted() const { return _state->startTimesAdjusted; }
bool TextAnimation::IsRunning() const { return _state->routine.IsRunning(); }

// The label is taken from a model only while none is held, so a later model with another label
// does not redirect a live animation.
void TextAnimation::TakeLabel(const std::shared_ptr<TextAnimationModel>& model) {
    if (!_state->text && model != nullptr) _state->text = ObjectRef<Text>(model->textComponent);
}

// Without a host the routine is dropped unstarted and the old handle stays. This method removes no
// earlier routine; it only replaces the handle.
void TextAnimation::Start(Routine routine) {
    MonoActionService* host = _state->model != nullptr ? _state->model->monoActionService : nullptr;
    if (host == nullptr) return;
    _state->host = host;
    _state->routine = host->AddCoroutine(std::move(routine), false);
}

// Common preparation of the reveals; callers must have ruled out a null model, which is
// dereferenced below. SetModel gets the model before the move leaves the local pointer empty.
void TextAnimation::StartReveal(std::shared_ptr<TextAnimationModel> model, bool cacheVertices, bool clearAlpha) {
    TakeLabel(model);
    SetModel(model);
    _state->model = std::move(model);
    Text* text = _state->text.Get();
    if (text != nullptr) {
        if (clearAlpha) {
            // Hides the text during the frame and the initial delay that pass before a routine
            // writes its first alpha. It has to precede the mesh rebuild, which carries the
            // label's colour into the vertices.
            auto colour = text->GetColor();
            colour.a = 0;
            text->SetColor(colour);
        }
        text->ForceMeshUpdate();
    }
    _state->curve = _state->model->textAnimationPreset.animationCurve;
    _state->fadeOutDuration = _state->model->fadeOutDuration;
    if (cacheVertices && text != nullptr) CacheVertices(*_state);
}

void TextAnimation::AnimateText(std::shared_ptr<TextAnimationModel> model) {
    if (model == nullptr) return;
    StartReveal(model, false, true);
    // The empty pop curve is not evaluated for this kind.
    Start(RevealRoutine(_state, RevealKind::Plain, {}));
}

void TextAnimation::AnimateTextWithScale(std::shared_ptr<TextAnimationModel> model, AnimationCurve popCurve) {
    if (model == nullptr) return;
    StartReveal(model, true, true);
    Start(RevealRoutine(_state, RevealKind::WithScale, std::move(popCurve)));
}

void TextAnimation::AnimateTextStagePattern(std::shared_ptr<TextAnimationModel> model, AnimationCurve popCurve) {
    if (model == nullptr) return;
    StartReveal(model, true, true);
    // Only the digits directly before the first slash pop; the other characters take the
    // alpha-only path.
    Start(RevealRoutine(_state, RevealKind::StagePattern, std::move(popCurve)));
}

void TextAnimation::AnimateTextByTime(std::shared_ptr<TextAnimationModel> model, float pauseDuration) {
    if (model == nullptr) return;
    StartReveal(model, false, true);
    // StartReveal received a copy of the pointer, so `model` can still be used here. The index
    // counts visible characters, as the routine expects, and is -1 when the font tag is missing.
    Start(PausedRevealRoutine(_state, GetFirstBoldCharIndex(model->textComponent), pauseDuration));
}

void TextAnimation::AnimateTextByTimeWithPause(std::shared_ptr<TextAnimationModel> model, int pauseAfterIndex,
                                               float pauseDuration) {
    if (model == nullptr) return;
    // The label keeps its own alpha here, unlike in the other reveals.
    StartReveal(model, false, false);
    Start(PausedRevealRoutine(_state, pauseAfterIndex, pauseDuration));
}

void TextAnimation::AnimateScaleAndSwap(std::shared_ptr<TextAnimationModel> model, std::string newText, bool fadeIn) {
    if (model == nullptr) return;
    TakeLabel(model);
    SetModel(model);
    _state->model = std::move(model);
    _state->fadeOutDuration = _state->model->fadeOutDuration;
    // With no label the model is still stored, but no routine starts.
    if (!_state->text) return;
    _state->text.Get()->ForceMeshUpdate();
    CacheFirstCharacter(*_state);
    Start(ScaleAndSwapRoutine(_state, std::move(newText), fadeIn));
}

void TextAnimation::AnimateVerticalSwap(std::shared_ptr<TextAnimationModel> model, std::string newText) {
    if (model == nullptr) return;
    TakeLabel(model);
    if (!_state->text) return;
    SetModel(model);
    _state->model = std::move(model);
    _state->fadeOutDuration = _state->model->fadeOutDuration;
    // An earlier routine would go on writing to the same vertices and State, so it is removed
    // before the rebuild and the caching. The host is null until a first routine has been started.
    if (_state->host != nullptr) _state->host->RemoveCoroutine(_state->routine);
    _state->text.Get()->ForceMeshUpdate();
    CacheVerticalSwap(*_state);
    Start(VerticalSwapRoutine(_state, std::move(newText)));
}

// Fades the whole label through its colour instead of single characters. With no label it returns
// at once and `onComplete` is not called.
void TextAnimation::FadeAnimatedText(Action onComplete) {
    Text* text = _state->text.Get();
    if (text == nullptr) return;
    // A reveal still running would overwrite the vertex alphas during the fade.
    if (_state->host != nullptr) _state->host->RemoveCoroutine(_state->routine);
    auto colour = text->GetColor();
    // The reveals may have left the label's own alpha at 0, so it is set to 1 to give the tween a
    // visible start.
    colour.a = 1;
    text->SetColor(colour);
    text->ForceMeshUpdate();  // every vertex back to the label's colour
    PresentationTweens::GraphicAlpha(text, 0, _state->fadeOutDuration).OnComplete([onComplete = std::move(onComplete)] {
        Lanmere::Tandrel::Tools::SafeInvoke(onComplete);
    });
}

// Returns the code point index of the closing bracket of the first font tag that contains the
// name, ignoring ASCII case, or -1. In "ab<font='N'>c" the name N gives 11.
int TextAnimation::FindTargetFontTagEnd(std::string_view raw, std::string_view fontName) {
    if (raw.empty()) return -1;
    const std::u32string text = Points(raw);
    std::u32string name = Points(fontName);
    std::size_t from = 0;
    while (true) {
        const std::size_t open = FindIgnoreCase(text, U"<font", from);
        if (open == std::u32string::npos) return -1;
        const std::size_t close = text.find(U'>', open);
        if (close == std::u32string::npos) {
            Lanmere::Corvane::Core::Log::Warning(LOG_TAG, "Font tag is wrong");
            return -1;
        }
        std::u32string tag = text.substr(open, close - open + 1);
        // With single quotes turned into double ones, a name given in double quotes also matches a
        // tag written with single quotes.
        std::replace(tag.begin(), tag.end(), U'\'', U'"');
        if (FindIgnoreCase(tag, name, 0) != std::u32string::npos) return static_cast<int>(close);
        from = close + 1;
    }
}

int TextAnimation::CountVisibleCharactersUpToIndex(std::string_view text, int end) {
    if (end < 0) return 0;
    // `end` is inclusive, hence the + 1. For the closing bracket of a tag the count equals the
    // zero-based index of the first visible character after it: 2 for "ab<font='N'>c" and end 11.
    return CountVisiblePoints(Points(text), 0, end + 1);
}

int TextAnimation::CountVisible(std::string_view text, int start, int end) { return CountVisiblePoints(Points(text), start, end); }

int TextAnimation::GetFirstBoldCharIndex(const Text* label) {
    if (label == nullptr || label->GetText().empty()) return -1;
    const int end = FindTargetFontTagEnd(label->GetText(), BOLD_FONT_NAME);
    if (end < 0) {
        Lanmere::Corvane::Core::Log::Warning(LOG_TAG, "Target font tag not found");
        return -1;
    }
    return CountVisibleCharactersUpToIndex(label->GetText(), end);
}

// Finds the run of digits before the first slash, with optional white space between, and returns
// visible indices: "Stage 12/30" gives 6 and 7. The set is empty without a slash or when something
// else, such as a closing tag, stands before it.
std::set<int> TextAnimation::GetVisibleDigitIndicesBeforeFirstSlash(const Text* label) {
    std::set<int> indices;
    if (label == nullptr || label->GetText().empty()) return indices;
    const std::u32string text = Points(label->GetText());
    const std::size_t slash = text.find(U'/');
    if (slash == std::u32string::npos) return indices;
    int i = static_cast<int>(slash) - 1;
    while (i >= 0 && (text[static_cast<std::size_t>(i)] == U' ' || text[static_cast<std::size_t>(i)] == U'\t' ||
                      text[static_cast<std::size_t>(i)] == U'\n' || text[static_cast<std::size_t>(i)] == U'\r')) {
        --i;
    }
    const auto isDigit = [&](int at) { return text[static_cast<std::size_t>(at)] >= U'0' && text[static_cast<std::size_t>(at)] <= U'9'; };
    if (i < 0 || !isDigit(i)) return indices;
    const int last = i;
    while (i - 1 >= 0 && isDigit(i - 1)) --i;
    // Turns the raw position into a visible one by leaving out tags: in "<b>12/30" the digits
    // begin at raw index 3 but at visible index 0. A run of digits contains no tag, so the rest
    // simply count up.
    const int first = CountVisiblePoints(text, 0, i);
    for (int k = 0; k <= last - i; ++k) indices.insert(first + k);
    return indices;
}

// Uses the same alpha formula as AlphaAt and leaves the RGB alone: t = 0.25 towards full alpha
// gives 63.
Color32 TextAnimation::LerpColor(Color32 color, float t, bool targetAlpha) {
    const float to = targetAlpha ? 255.0f : 0.0f;
    const float from = 255.0f - to;
    color.a = ToByte(std::trunc(from + (to - from) * t));
    return color;
}

// Scales x and y around the centre and keeps z: x = 10 around 5 at scale 1.2 becomes 11.
Vector3 TextAnimation::ScaleVertexAround(Vector3 vertex, Vector3 centre, float scale) {
    return Vector3{centre.x + (vertex.x - centre.x) * scale, centre.y + (vertex.y - centre.y) * scale, vertex.z};
}

}  // namespace Game
