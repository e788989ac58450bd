#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Platform::Engine {

// The project's sorting layers, drawn in the order they were added: "Default" (id 0) first, then
// each added layer above the ones before it; layers added with AddBelowDefault are drawn before
// Default, in the order they were added (a scene's backdrop). Layers are project settings, so the
// table is process-wide; it only grows. Main thread only.
class SortingLayer {
public:
    SortingLayer() = delete;

    struct Layer {
        int id = 0;
        std::string name;
    };

    // Adds a layer above the others and returns its id; a known name returns its existing id.
    static int Add(std::string_view name);
    // Adds a layer between the layers below Default and Default itself; a known name returns its
    // existing id (where it already is).
    static int AddBelowDefault(std::string_view name);
    // The layer's id; 0 (Default) for an unknown name.
    static int NameToId(std::string_view name);
    // The layer's name; "" for an unknown id.
    static std::string IdToName(int id);
    // The layer's place in the drawing order (0 for the first drawn, then 1, 2, ...); Default's place
    // for an unknown id.
    static int GetLayerValueFromId(int id);
    static bool IsValid(int id);
    static std::vector<Layer> Layers();
};

}  // namespace Platform::Engine
