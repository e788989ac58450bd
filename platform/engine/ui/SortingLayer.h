#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Platform::Engine {

// The project's sorting layers, drawn in the order they were added: "Default" (id 0) first, then
// each added layer above the ones before it. Layers are project settings, so the table is
// process-wide; it only grows. Main thread only.
class SortingLayer {
public:
    SortingLayer() = delete;

    struct Layer {
        int id = 0;
        std::string name;
    };

    // Adds a layer above the others and returns its id; a known name returns its existing id.
    static int Add(std::string_view name);
    // The layer's id; 0 (Default) for an unknown name.
    static int NameToId(std::string_view name);
    // The layer's name; "" for an unknown id.
    static std::string IdToName(int id);
    // The layer's place in the drawing order (Default 0, then 1, 2, ...); 0 for an unknown id.
    static int GetLayerValueFromId(int id);
    static bool IsValid(int id);
    static std::vector<Layer> Layers();
};

}  // namespace Platform::Engine
