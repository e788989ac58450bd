#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <stack>
#include <string>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/TypeRegistry.h"
#include "sdk/core/json/JsonMarkers.h"
#include "sdk/core/json/JsonTypes.h"

// Records shared by the JSON writer and reader tests. They sit in a named namespace so that their
// full names are stable ("Lanmere.Corvane.Tools.JsonTestRecords.Dog").
namespace Lanmere::Corvane::Tools::JsonTestRecords {

enum class Suit { Hearts = 0, Spades = 3, Clubs = 7 };
constexpr auto EnumMembers(Suit) {
    return std::array{std::pair{Suit::Hearts, std::string_view("Hearts")}, std::pair{Suit::Spades, std::string_view("Spades")},
                      std::pair{Suit::Clubs, std::string_view("Clubs")}};
}

struct Empty {
    template <class V>
    void Describe(V& v) { v(JsonSerializable()); }
};

// A quest's progress: an aliased private field, a field left out while false, an ignored constant.
struct Progress {
    template <class V>
    void Describe(V& v) {
        v(JsonSerializable());
        v("_targetProgress", targetProgress, JsonAlias("Target"));
        v("Id", Id);
        v("Done", Done, JsonIgnoreIfDefaultValue(false));
        v("MaxCount", MaxCount, JsonIgnore());
    }
    int targetProgress = 0;
    int Id = 0;
    bool Done = false;
    int MaxCount = 99;
};

struct Animal {
    virtual ~Animal() = default;
    template <class V>
    void Describe(V& v) {
        v(JsonSerializable());
        v("Name", Name);
    }
    std::string Name;
};

struct Dog : Animal {
    template <class V>
    void Describe(V& v) {
        v("Barks", Barks);
        Animal::Describe(v);
    }
    int Barks = 0;
};

// Registered, but no animal. Counts how many were made.
struct Stone {
    Stone() { ++Made(); }
    virtual ~Stone() = default;
    static int& Made() {
        static int made = 0;
        return made;
    }
    template <class V>
    void Describe(V& v) {
        v(JsonSerializable());
        v("Weight", Weight);
    }
    int Weight = 0;
};

struct Zoo {
    template <class V>
    void Describe(V& v) {
        v(JsonSerializable());
        v("Animals", Animals);
        v("Keeper", Keeper);
    }
    std::vector<std::unique_ptr<Animal>> Animals;
    std::unique_ptr<Animal> Keeper;
};

// Every kind a record field may have.
struct Kinds {
    template <class V>
    void Describe(V& v) {
        v(JsonSerializable());
        v("Flag", Flag);
        v("Count", Count);
        v("Big", Big);
        v("Ratio", Ratio);
        v("Precise", Precise);
        v("Text", Text);
        v("Suit", Suit);
        v("When", When);
        v("Day", Day, JsonDate("yyyyMMdd"));
        v("Tint", Tint);
        v("Position", Position);
        v("Numbers", Numbers);
        v("History", History);
        v("Scores", Scores);
        v("Nested", Nested);
        v("Maybe", Maybe);
    }
    bool Flag = false;
    int Count = 0;
    std::int64_t Big = 0;
    float Ratio = 0;
    double Precise = 0;
    std::string Text;
    JsonTestRecords::Suit Suit = Suit::Hearts;
    Platform::DateTime When;
    Platform::DateTime Day;
    Platform::Engine::Color Tint;
    Platform::Engine::Vector3 Position;
    std::vector<int> Numbers;
    std::stack<int> History;
    std::map<std::string, int> Scores;
    Progress Nested;
    std::optional<int> Maybe;
};

// Has a field list but is not marked: written as its text form, read as its default.
struct Unmarked {
    template <class V>
    void Describe(V& v) { v("A", A); }
    int A = 0;
};

// Registers the polymorphic records with the process's type registry (harmless when repeated).
inline void RegisterJsonTestRecords() {
    auto& registry = Platform::TypeRegistry::Global();
    JsonTypes::Add<Animal>(registry);
    JsonTypes::Add<Dog, Animal>(registry);
    JsonTypes::Add<Stone>(registry);
}

}  // namespace Lanmere::Corvane::Tools::JsonTestRecords
