/*
 * Turns skeleton JSON into engine data in two passes: ReadSkeleton builds bones, slots, skins and
 * animations from the text, then WithPictures attaches a sprite to each region that names an
 * image. Bones and slots are read first because later sections refer to them by name and are
 * stored by index. Load runs both passes and keeps the result per path for the whole process;
 * Parse runs the first alone. Malformed entries are mostly skipped or given defaults, while
 * exceptions end the read.
 */
#include "game/presentation/SkeletonAsset.h"

#include <exception>
#include <map>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture2D.h"
#include "sdk/core/json/CorvaneJson.h"
#include "sdk/core/logging/Log.h"

namespace Game {
namespace {

using Lanmere::Corvane::Tools::JsonObject;
using Platform::Engine::Color;
using Platform::Engine::SkeletonData;

// A JSON number may be held as a real or as a whole number, so both are tried: 1.5 comes through
// the first, 2 through the second. Anything else, such as a string, gives the fallback.
float Number(const JsonObject* value, float otherwise = 0) {
    if (value == nullptr) return otherwise;
    if (const double* real = value->AsDouble()) return static_cast<float>(*real);
    if (const std::int64_t* whole = value->AsLong()) return static_cast<float>(*whole);
    return otherwise;
}

std::string Text(const JsonObject* value) {
    if (value == nullptr) return {};
    const auto text = value->AsString();
    return text ? std::string(*text) : std::string();
}

// Two hexadecimal digits become 0..1: "80" is 128 / 255, about 0.502. std::stoi throws when it can
// read no digit, and that ends the whole read.
float Hex(std::string_view two) { return static_cast<float>(std::stoi(std::string(two), nullptr, 16)) / 255.0f; }

// "rrggbbaa"; white when absent.
Color ColorOf(const JsonObject* value) {
    const std::string text = Text(value);
    // The length must be exactly eight, so a color without alpha, "ff0000", also becomes white,
    // while "ff000080" is red at about half opacity. The check also keeps the substr calls within
    // the text.
    if (text.size() != 8) return {1, 1, 1, 1};
    return {Hex(text.substr(0, 2)), Hex(text.substr(2, 2)), Hex(text.substr(4, 2)), Hex(text.substr(6, 2))};
}

// Each key is a list of the time followed by `values` numbers: [0.5, 90] for a rotation, [0.5, 10,
// 20] for a translation or scale. Shorter keys are dropped and extra entries ignored. Keys stay in
// the order of the text; nothing sorts them by time.
std::vector<SkeletonData::Key> Keys(const JsonObject* list, int values) {
    std::vector<SkeletonData::Key> keys;
    const auto* items = list != nullptr ? list->AsList() : nullptr;
    if (items == nullptr) return keys;
    for (const JsonObject& item : *items) {
        const auto* key = item.AsList();
        if (key == nullptr || key->size() < static_cast<std::size_t>(values + 1)) continue;
        const JsonObject* at = key->begin();
        SkeletonData::Key k;
        k.time = Number(at);
        k.a = Number(at + 1);
        if (values > 1) k.b = Number(at + 2);
        keys.push_back(k);
    }
    return keys;
}

// The regions' pictures, "<skeleton>/<image>.png" beside the skeleton's file, each read once; a
// missing one leaves its region a plain rectangle (logged once).
std::shared_ptr<const SkeletonData> WithPictures(std::shared_ptr<SkeletonData> data, const Platform::Engine::Resources& content,
                                                 std::string_view resourcePath) {
    // Keyed by full path, so regions that name the same image, in whatever skin or slot, share one
    // sprite.
    std::map<std::string, std::shared_ptr<Platform::Engine::Sprite>> read;
    for (auto& [skinName, skin] : data->skins) {
        for (auto& [slotName, attachments] : skin) {
            for (auto& [attachmentName, region] : attachments) {
                if (region.image.empty()) continue;
                const std::string path = std::string(resourcePath) + "/" + region.image;
                auto found = read.find(path);
                if (found == read.end()) {
                    std::shared_ptr<Platform::Engine::Sprite> sprite;
                    // The image name comes from the skeleton's own text, so the joined path is
                    // checked before it is looked up in the content.
                    const auto file = Platform::Engine::Resources::IsValidPath(path) ? content.Find(path, ".png") : std::nullopt;
                    auto texture = file ? Platform::Engine::Texture2D::LoadFile(*file) : nullptr;
                    // A texture with no width or height is treated like a missing file, and the
                    // region keeps a null sprite.
                    if (texture != nullptr && texture->Width() > 0 && texture->Height() > 0) {
                        sprite = Platform::Engine::Sprite::Create(std::move(texture));
                    } else {
                        Lanmere::Corvane::Core::Log::Warning("SKELETON", "The picture " + path + ".png is missing; its region is plain");
                    }
                    // The null sprite of a failed picture is stored too; without that entry every
                    // further region using it would search and log again.
                    found = read.emplace(path, std::move(sprite)).first;
                }
                region.sprite = found->second;
            }
        }
    }
    return data;
}

// The skeleton of the text (its pictures named, not read), or none.
std::shared_ptr<SkeletonData> ReadSkeleton(std::string_view text) {
    const JsonObject tree = Lanmere::Corvane::Tools::CorvaneJson::Deserialize(text);
    // Valid JSON that is not an object, such as a list, is no skeleton. Past this point, absent
    // sections just leave their part of the data empty.
    if (tree.AsMap() == nullptr) return nullptr;
    auto data = std::make_shared<SkeletonData>();
    data->name = Text(tree.Find("name"));
    data->width = Number(tree.Find("width"));
    data->height = Number(tree.Find("height"));
    if (const auto* bones = tree.Find("bones") ? tree.Find("bones")->AsList() : nullptr) {
        for (const JsonObject& item : *bones) {
            SkeletonData::Bone bone;
            bone.name = Text(item.Find("name"));
            // The search sees only the bones already added, so a parent must stand before its
            // children in the list for the link to be found.
            bone.parent = data->FindBone(Text(item.Find("parent")));
            bone.x = Number(item.Find("x"));
            bone.y = Number(item.Find("y"));
            bone.rotation = Number(item.Find("rotation"));
            // Scale defaults to 1, not 0: a bone that leaves it out keeps its size instead of
            // collapsing to nothing.
            bone.scaleX = Number(item.Find("scaleX"), 1);
            bone.scaleY = Number(item.Find("scaleY"), 1);
            bone.length = Number(item.Find("length"));
            data->bones.push_back(bone);
        }
    }
    if (const auto* slots = tree.Find("slots") ? tree.Find("slots")->AsList() : nullptr) {
        for (const JsonObject& item : *slots) {
            SkeletonData::Slot slot;
            slot.name = Text(item.Find("name"));
            // Slots store the bone's index, not its name, so the order of data->bones must not
            // change after this.
            slot.bone = data->FindBone(Text(item.Find("bone")));
            slot.attachment = Text(item.Find("attachment"));
            slot.color = ColorOf(item.Find("color"));
            data->slots.push_back(slot);
        }
    }
    if (const auto* skins = tree.Find("skins") ? tree.Find("skins")->AsMap() : nullptr) {
        for (const auto& skin : *skins) {
            // Indexing creates the skin before its content is checked, so a skin whose value is
            // not an object still exists, with no attachments.
            SkeletonData::Skin& into = data->skins[std::string(skin.Key())];
            const auto* bySlot = skin.Value().AsMap();
            if (bySlot == nullptr) continue;
            for (const auto& slot : *bySlot) {
                const auto* attachments = slot.Value().AsMap();
                if (attachments == nullptr) continue;
                for (const auto& attachment : *attachments) {
                    const JsonObject& r = attachment.Value();
                    // Stored by slot name, then attachment name. The slot name is not checked
                    // against data->slots. The sprite starts null, and only WithPictures fills it.
                    into[std::string(slot.Key())][std::string(attachment.Key())] =
                        SkeletonData::Region{Number(r.Find("x")),     Number(r.Find("y")),      Number(r.Find("rotation")),
                                             Number(r.Find("width")), Number(r.Find("height")), ColorOf(r.Find("color")),
                                             Text(r.Find("image")),   nullptr};
                }
            }
        }
    }
    if (const auto* animations = tree.Find("animations") ? tree.Find("animations")->AsMap() : nullptr) {
        for (const auto& entry : *animations) {
            SkeletonData::Animation animation;
            // The length is taken as written and not worked out from the last key; when absent it
            // is 0.
            animation.duration = Number(entry.Value().Find("duration"));
            if (const auto* bones = entry.Value().Find("bones") ? entry.Value().Find("bones")->AsMap() : nullptr) {
                for (const auto& bone : *bones) {
                    const int index = data->FindBone(std::string(bone.Key()));
                    // A timeline for a bone the skeleton lacks is dropped, as there is no index to
                    // store it under. The other bones of the animation are still read.
                    if (index < 0) continue;
                    SkeletonData::BoneTimelines& timelines = animation.bones[index];
                    // A rotation key carries one value, translation and scale two. A bone may have
                    // just some of the three; the others stay empty lists.
                    timelines.rotate = Keys(bone.Value().Find("rotate"), 1);
                    timelines.translate = Keys(bone.Value().Find("translate"), 2);
                    timelines.scale = Keys(bone.Value().Find("scale"), 2);
                }
            }
            if (const auto* slots = entry.Value().Find("slots") ? entry.Value().Find("slots")->AsMap() : nullptr) {
                for (const auto& slot : *slots) {
                    const int index = data->FindSlot(std::string(slot.Key()));
                    const auto* keys = slot.Value().Find("color") ? slot.Value().Find("color")->AsList() : nullptr;
                    if (index < 0 || keys == nullptr) continue;
                    for (const JsonObject& key : *keys) {
                        const auto* pair = key.AsList();
                        // A color key is [time, "rrggbbaa"], so both entries must be present
                        // before the second is read.
                        if (pair == nullptr || pair->size() < 2) continue;
                        animation.slotColors[index].push_back({Number(pair->begin()), ColorOf(pair->begin() + 1)});
                    }
                }
            }
            data->animations[std::string(entry.Key())] = std::move(animation);
        }
    }
    return data;
}

}  // namespace

// Works outside Load's cache and its try block: each call builds a new skeleton, and an exception
// from the text reaches the caller.
std::shared_ptr<const SkeletonData> SkeletonAsset::Parse(std::string_view text) { return ReadSkeleton(text); }

std::shared_ptr<const SkeletonData> SkeletonAsset::Load(std::string_view resourcePath) {
    // std::less<> allows a search by string_view without building a string first. The map has no
    // lock, so calls must not overlap across threads.
    static std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> loaded;
    if (const auto found = loaded.find(resourcePath); found != loaded.end()) return found->second;
    auto* app = Platform::Engine::Application::TryCurrent();
    const auto text = app != nullptr ? app->Content().LoadText(resourcePath) : std::nullopt;
    std::shared_ptr<const SkeletonData> data;
    if (text) {
        try {
            // Text exists only when the application does, so `app` is not null here. If reading
            // throws, `data` stays null and the error is logged.
            if (auto read = ReadSkeleton(*text)) data = WithPictures(std::move(read), app->Content(), resourcePath);
        } catch (const std::exception& error) {
            Lanmere::Corvane::Core::Log::Error("SKELETON", "The skeleton " + std::string(resourcePath) + " cannot be read: " + error.what());
        }
    }
    // A null result is stored as well: a resource that failed is not read or logged again, and
    // later calls get null straight away.
    loaded.emplace(std::string(resourcePath), data);
    return data;
}

}  // namespace Game
