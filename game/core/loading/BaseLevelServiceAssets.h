/*
 * Turns the text of one level file into an asset, or into null plus the reason. The checks run
 * from the outermost fault inwards: no file, unparsable text, blank text, no level object, failed
 * conversion, no words. The first one that applies decides the kind, which callers use to choose
 * what to log.
 */
#pragma once

// The definition of BaseLevelService::LoadAsset, for the level sources that read an asset type of
// their own (the daily stages' asset carries its carried-over letter).

#include <exception>
#include <memory>
#include <string>

#include "game/core/loading/BaseLevelService.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "sdk/core/json/CorvaneJson.h"

namespace Game {

template <class TAsset>
std::unique_ptr<BaseLevelAsset> BaseLevelService::LoadAsset(const std::string& resourcePath, LevelFileProblem& problem) {
    using Lanmere::Corvane::Tools::CorvaneJson;
    using Lanmere::Corvane::Tools::JsonObject;
    // Cleared first, so a missing file leaves here as Missing with an empty cause even when the
    // caller reuses the object.
    problem = {};
    const auto text = Platform::Engine::Application::Current().Content().LoadText(resourcePath);
    if (!text) return nullptr;
    JsonObject tree;
    try {
        tree = CorvaneJson::Deserialize(*text);
    } catch (const std::exception& error) {
        problem = {LevelFileProblem::Kind::CutShort, std::string("it is cut short (") + error.what() + ")"};
        return nullptr;
    }
    // Both tests are needed: a file holding the word null also gives a null tree, but its text is
    // not blank, so it goes on to NoLevel.
    if (tree.IsNull() && text->find_first_not_of(" \t\r\n") == std::string::npos) {
        problem = {LevelFileProblem::Kind::Empty, "it is empty"};
        return nullptr;
    }
    const JsonObject* level = tree.GetKind() == JsonObject::Kind::Map ? tree.Find("level") : nullptr;
    if (level == nullptr || level->GetKind() != JsonObject::Kind::Map) {
        problem = {LevelFileProblem::Kind::NoLevel, "it is not a level record (no JSON object with a \"level\" object)"};
        return nullptr;
    }
    std::unique_ptr<TAsset> asset;
    try {
        // TAsset must derive from BaseLevelAsset for the return below to convert.
        asset = std::make_unique<TAsset>(CorvaneJson::ConvertTo<TAsset>(tree));
    } catch (const std::exception& error) {
        problem = {LevelFileProblem::Kind::NoLevel, std::string("it is not a level record (") + error.what() + ")"};
        return nullptr;
    }
    // A file whose level has no words holds nothing to play.
    if (!IsPlayable(asset->level)) {
        problem = {LevelFileProblem::Kind::NoWords, "its level has no words"};
        return nullptr;
    }
    return asset;
}

}  // namespace Game
