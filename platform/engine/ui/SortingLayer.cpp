/*
 * Keeps one ordered list of layers for the whole process, in which the position is the drawing
 * order and the id is a stable handle that says nothing about it. Both add methods look the name
 * up first, then give a new layer the highest id plus one, and differ just in where they insert
 * it. Lookups of unknown names or ids give a default answer instead of an error.
 */
#include "platform/engine/ui/SortingLayer.h"

#include <algorithm>

namespace Platform::Engine {
namespace {

std::vector<SortingLayer::Layer>& Table() {
    static std::vector<SortingLayer::Layer> layers{{0, "Default"}};
    return layers;
}

}  // namespace

int SortingLayer::Add(std::string_view name) {
    auto& layers = Table();
    for (const Layer& layer : layers) {
        if (layer.name == name) return layer.id;
    }
    int next = 0;
    for (const Layer& layer : layers) next = std::max(next, layer.id);
    layers.push_back({next + 1, std::string(name)});
    return next + 1;
}

int SortingLayer::AddBelowDefault(std::string_view name) {
    auto& layers = Table();
    for (const Layer& layer : layers) {
        if (layer.name == name) return layer.id;
    }
    int next = 0;
    for (const Layer& layer : layers) next = std::max(next, layer.id);
    const auto defaultLayer = std::find_if(layers.begin(), layers.end(), [](const Layer& layer) { return layer.id == 0; });
    // Inserting right before Default moves it and the layers above up one place while ids stay: A
    // added above, then B below, gives B (2), Default (0), A (1).
    layers.insert(defaultLayer, {next + 1, std::string(name)});
    return next + 1;
}

int SortingLayer::NameToId(std::string_view name) {
    for (const Layer& layer : Table()) {
        if (layer.name == name) return layer.id;
    }
    return 0;
}

std::string SortingLayer::IdToName(int id) {
    for (const Layer& layer : Table()) {
        if (layer.id == id) return layer.name;
    }
    return {};
}

int SortingLayer::GetLayerValueFromId(int id) {
    const auto& layers = Table();
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (layers[i].id == id) return static_cast<int>(i);
    }
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (layers[i].id == 0) return static_cast<int>(i);
    }
    return 0;
}

bool SortingLayer::IsValid(int id) {
    const auto& layers = Table();
    return std::any_of(layers.begin(), layers.end(), [id](const Layer& layer) { return layer.id == id; });
}

std::vector<SortingLayer::Layer> SortingLayer::Layers() { return Table(); }

}  // namespace Platform::Engine
