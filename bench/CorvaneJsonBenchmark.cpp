/*
 * Benchmarks are registered while statics are initialised, one group per document, and run later
 * from the benchmark library's main loop. Each receives only a Document tag and asks Text for the
 * string, which is built on first use and then shared, so loading stays outside the timed loops.
 * The memory benchmarks rely on one global counter, heap, fed from two sides: the replaced global
 * operator new and delete for the SDK and nlohmann/json, and CountingAllocator for RapidJSON.
 * Memory switches the counter on just before a parse and off right after it; the rest of the time
 * the replaced operators only pay for a test of the flag.
 */
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <nlohmann/json.hpp>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "game/core/levels/LevelAsset.h"
#include "game/core/levels/SetAsset.h"
#include "platform/engine/Resources.h"
#include "sdk/core/json/CorvaneJson.h"
#include "sdk/core/localization/Localization.h"

// The SDK's JSON side by side with RapidJSON and nlohmann/json on the same texts:
// - Level: one of the longest English levels (about 1.9 kB);
// - Set: one English set, mostly colours keyed by slot name (about 2 kB);
// - Levels: an array of 2,400 consecutive English levels from level 2600 on (about 1 MB);
// - Strings: the English text table, short keys to sentences (about 42 kB);
// - Mixed: a made remote-configuration document of about 1 MB (numbers, flags, JSON held in texts,
//   escapes and non-ASCII letters).
// For each: the parse into each library's tree ("Tree"), the SDK's typed read into the game's record
// ("Read"), each library writing its tree and the SDK writing the record ("Write"), and the peak heap
// a parse takes, as a multiple of the text's size ("Memory", counter PeakPerByte).
// Rates are MB/s of JSON text: the text read, or the text written.
namespace {

using Lanmere::Corvane::Tools::CorvaneJson;
using Lanmere::Corvane::Tools::JsonObject;

// ---- heap accounting: every allocation while `tracking` is on counts toward the peak ----

struct HeapCounter {
    bool tracking = false;
    // Bytes held by blocks allocated since Start, in usable sizes from malloc, so rounding up by
    // the allocator is included.
    std::size_t current = 0;
    std::size_t peak = 0;

    // Zeroes both figures before tracking goes on, so blocks that are already live are not part of
    // the measurement.
    void Start() {
        current = 0;
        peak = 0;
        tracking = true;
    }
    std::size_t Stop() {
        tracking = false;
        return peak;
    }
    // Called after the allocation succeeded; a null block is ignored, so callers may pass the
    // result of malloc unchecked.
    void Allocated(void* block) {
        if (!tracking || block == nullptr) return;
        current += malloc_usable_size(block);
        if (current > peak) peak = current;
    }
    // Must run before the block is released, because its size is read from the live block.
    void Freed(void* block) {
        if (!tracking || block == nullptr) return;
        const std::size_t size = malloc_usable_size(block);
        // A block allocated before Start may be freed while tracking is on, and its size was never
        // added. Clamping keeps the unsigned value from wrapping: with current 100 and a freed
        // block of 160, the result is 0.
        current = size > current ? 0 : current - size;
    }
};

// Shared by the operators and the allocator below. Its initial values are constants, so it is
// ready, with tracking off, even for allocations made by other static initialisers. It has no
// locking: a measured parse is expected to allocate on one thread.
HeapCounter heap;

// RapidJSON allocates through its own allocator: this one counts like the global operator new.
struct CountingAllocator {
    [[maybe_unused]] static const bool kNeedFree = true;   // part of the allocator concept
    void* Malloc(std::size_t size) {
        if (size == 0) return nullptr;
        void* block = std::malloc(size);
        heap.Allocated(block);
        return block;
    }
    // The old size comes from the heap itself, so the size argument is unused. The old block is
    // subtracted first, since its size can't be read once realloc has moved it; a moment in which
    // both blocks exist is therefore not part of the peak. A null block is not counted and makes
    // realloc act as malloc.
    void* Realloc(void* block, std::size_t, std::size_t newSize) {
        if (newSize == 0) {
            Free(block);
            return nullptr;
        }
        heap.Freed(block);
        void* moved = std::realloc(block, newSize);
        heap.Allocated(moved);
        return moved;
    }
    // Static because RapidJSON calls Free without an allocator object, which is also why the count
    // lives in a global and not in the allocator.
    static void Free(void* block) {
        heap.Freed(block);
        std::free(block);
    }
};

using CountedDocument = rapidjson::GenericDocument<rapidjson::UTF8<>, rapidjson::MemoryPoolAllocator<CountingAllocator>,
                                                   CountingAllocator>;

}  // namespace

// Replaces the allocation function for the whole program, so it has to stand outside the unnamed
// namespace. A request for 0 bytes becomes 1, because operator new must return a non-null pointer
// while malloc(0) may return null.
void* operator new(std::size_t size) {
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) throw std::bad_alloc();
    heap.Allocated(block);
    return block;
}
// The array and sized forms forward to the plain ones, so a block is counted once on each side.
void* operator new[](std::size_t size) { return ::operator new(size); }
void operator delete(void* block) noexcept {
    heap.Freed(block);
    std::free(block);
}
void operator delete[](void* block) noexcept { ::operator delete(block); }
void operator delete(void* block, std::size_t) noexcept { ::operator delete(block); }
void operator delete[](void* block, std::size_t) noexcept { ::operator delete(block); }
// Aligned blocks (the SDK reader's arena chunks) count the same way.
void* operator new(std::size_t size, std::align_val_t alignment) {
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a size that is a multiple of the alignment, so the size is rounded up:
    // 100 bytes at alignment 64 give 163 / 64 = 2 units, 128 bytes.
    void* block = std::aligned_alloc(align, (size + align - 1) / align * align);
    if (block == nullptr) throw std::bad_alloc();
    heap.Allocated(block);
    return block;
}
void operator delete(void* block, std::align_val_t) noexcept {
    // Blocks from aligned_alloc are released with plain free, so the alignment isn't needed here.
    heap.Freed(block);
    std::free(block);
}
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { ::operator delete(block, std::align_val_t{}); }

namespace {

// ---- the documents ----

// The SDK writes booleans "True"/"False", which the SDK reads but the other two do not: every
// library reads the same lower-case form.
std::string Standard(std::string text) {
    // The colon in the pattern ties the match to a value directly after its key: {"a":True}
    // becomes {"a":true}, while "True" as an array element or without a colon before it stays. The
    // search resumes at the replaced spot, and since the new text no longer matches, the loop
    // ends.
    for (const auto& [from, to] : {std::pair{":True", ":true"}, std::pair{":False", ":false"}}) {
        for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
            text.replace(at, std::string_view(from).size(), to);
        }
    }
    return text;
}

// A path without a text gives an empty string instead of an error. The Resources object is created
// on the first call and reused.
std::string Resource(const std::string& path) {
    static const Platform::Engine::Resources resources;
    return resources.LoadText(path).value_or("");
}

// A fixed pseudo-random sequence, so every run reads the same document.
struct Sequence {
    std::uint32_t state = 12345;
    std::uint32_t Next() {
        // Unsigned arithmetic wraps modulo 2^32. The low bits of such a generator repeat after
        // short periods, so the lowest 8 are dropped, leaving 0 to 16,777,215; the first call
        // returns 342300.
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    }
};

std::string MixedText() {
    Sequence random;
    std::string out = R"({"version":{"versionNumber":"1842","updateTime":"2025-11-03T09:14:27.551Z"},"parameters":{)";
    const char* words[] = {"daily", "quest", "offer", "arena", "koi", "streak", "gift", "hint", "coins", "ads"};
    const char* conditions[] = {"tier_1", "android_new_users", "level_over_100", "lapsed_players"};
    int index = 0;
    // The size is tested before each entry, so the text passes 1,000,000 characters by at most the
    // last entry and the closing conditions section.
    while (out.size() < 1'000'000) {
        if (index > 0) out += ',';
        // The running index at the end makes every key unique even when the same two words are
        // drawn again, as in "koi_gift_config_v7".
        const std::string key = std::string(words[random.Next() % 10]) + "_" + words[random.Next() % 10] + "_config_v" +
                                std::to_string(index++);
        std::string value;
        switch (random.Next() % 4) {
            case 0: value = std::to_string(random.Next() % 100000); break;
            case 1: value = random.Next() % 2 ? "true" : "false"; break;
            case 2: value = "0." + std::to_string(random.Next() % 1000); break;
            default: {
                value = R"({\"active\":1,\"minLevel\":)" + std::to_string(random.Next() % 500) + R"(,\"rewards\":[)";
                for (int r = 0; r < 6; ++r) {
                    if (r > 0) value += ',';
                    value += R"({\"type\":\"coins\",\"amount\":)" + std::to_string(random.Next() % 1000) + "}";
                }
                value += R"(],\"title\":\"Caf\u00e9 \u2605 r\u00e9compense\"})";
            }
        }
        // The value is written twice, as the default and under one condition. Its first character
        // tells the JSON case from the others, which start with a digit or a letter. The weight is
        // the only unquoted number: draws of 417 and 5 give 417.5.
        out += '"' + key + R"(":{"defaultValue":{"value":")" + value + R"("},"conditionalValues":{")" +
               conditions[random.Next() % 4] + R"(":{"value":")" + value + R"("}},"description":"Tuning for )" + key +
               R"( \u2014 see the \"live ops\" sheet","valueType":")" + (value[0] == '{' ? "JSON" : "STRING") + R"(",)" +
               R"("weight":)" + std::to_string(random.Next() % 1000) + "." + std::to_string(random.Next() % 100) + "}";
    }
    // Closes the parameters and defines the four conditions that the entries refer to by name.
    out += R"(},"conditions":[)";
    for (int c = 0; c < 4; ++c) {
        if (c > 0) out += ',';
        out += R"({"name":")" + std::string(conditions[c]) +
               R"(","expression":"app.userProperty['tier'] == '1' && device.os == 'android'","tagColor":"BLUE"})";
    }
    out += "]}";
    return out;
}

enum class Document { Level, Set, Levels, Strings, Mixed };

// The first call builds all five texts, whichever one is asked for; later calls return a reference
// that stays valid until the program exits. Benchmarks must call this before their timed loop, or
// the first one would measure the loading.
const std::string& Text(Document document) {
    static const std::string level = Standard(Resource("Levels/English/9071"));
    static const std::string set = Standard(Resource("Sets/English/English372"));
    static const std::string levels = [] {
        std::string out = "[";
        // Joins levels 2600 to 4999 with commas; the booleans are then converted once over the
        // whole array.
        for (int n = 2600; n < 2600 + 2400; ++n) {
            if (n > 2600) out += ',';
            out += Resource("Levels/English/" + std::to_string(n));
        }
        return Standard(out + "]");
    }();
    // Not passed through Standard: this table maps keys to sentences, and the mixed text is
    // already made with lower-case booleans.
    static const std::string strings = Resource("Localization/English");
    static const std::string mixed = MixedText();
    switch (document) {
        case Document::Level: return level;
        case Document::Set: return set;
        case Document::Levels: return levels;
        case Document::Strings: return strings;
        case Document::Mixed: break;
    }
    return mixed;
}

// Call it after the loop, when iterations() is the full count: 1,000 iterations over 2,000 bytes
// report 2,000,000 bytes. Both factors are widened to 64 bits before the product.
void SetBytes(benchmark::State& state, std::size_t bytes) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes));
}

// ---- parse into a tree ----

void TreeCorvane(benchmark::State& state, Document document) {
    const std::string& text = Text(document);
    // The tree is a temporary that dies in each iteration, so the time includes freeing it; the
    // other tree benchmarks do the same.
    for (auto _ : state) benchmark::DoNotOptimize(CorvaneJson::Deserialize(text));
    SetBytes(state, text.size());
}

void TreeRapid(benchmark::State& state, Document document) {
    const std::string& text = Text(document);
    for (auto _ : state) {
        // A new document per iteration keeps memory pooled by one parse from speeding up the next.
        // This is the stock type, without the counting allocator.
        rapidjson::Document tree;
        tree.Parse(text.data(), text.size());
        // RapidJSON reports a bad text through a flag, where nlohmann's parse throws, so the flag
        // has to be asked for.
        if (tree.HasParseError()) state.SkipWithError("RapidJSON refused the text");
        benchmark::DoNotOptimize(tree.IsObject());
    }
    SetBytes(state, text.size());
}

void TreeNlohmann(benchmark::State& state, Document document) {
    const std::string& text = Text(document);
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
    SetBytes(state, text.size());
}

// ---- typed read into the records ----

template <class Record>
void ReadCorvane(benchmark::State& state, Document document) {
    const std::string& text = Text(document);
    for (auto _ : state) {
        auto record = CorvaneJson::Deserialize<Record>(text);
        benchmark::DoNotOptimize(&record);
    }
    SetBytes(state, text.size());
}

// ---- writing ----

template <class Record>
void WriteCorvaneRecord(benchmark::State& state, Document document) {
    // Parsed before the loop, so only the writing is timed.
    const auto record = CorvaneJson::Deserialize<Record>(Text(document));
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string written = CorvaneJson::Serialize(record);
        bytes = written.size();
        benchmark::DoNotOptimize(written.data());
    }
    SetBytes(state, bytes);
}

void WriteCorvaneTree(benchmark::State& state, Document document) {
    const JsonObject tree = CorvaneJson::Deserialize(Text(document));
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string written = CorvaneJson::Serialize(tree);
        bytes = written.size();
        benchmark::DoNotOptimize(written.data());
    }
    SetBytes(state, bytes);
}

void WriteRapid(benchmark::State& state, Document document) {
    rapidjson::Document tree;
    tree.Parse(Text(document).data(), Text(document).size());
    std::size_t bytes = 0;
    for (auto _ : state) {
        // The buffer starts empty in each iteration, so its growth is part of the time, as it is
        // for the writers that return a new string.
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        tree.Accept(writer);
        bytes = buffer.GetSize();
        benchmark::DoNotOptimize(buffer.GetString());
    }
    SetBytes(state, bytes);
}

void WriteNlohmann(benchmark::State& state, Document document) {
    const auto tree = nlohmann::json::parse(Text(document));
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string written = tree.dump();
        bytes = written.size();
        benchmark::DoNotOptimize(written.data());
    }
    SetBytes(state, bytes);
}

// ---- peak heap of one parse, per byte of text ----

template <class Parse>
void Memory(benchmark::State& state, Document document, Parse parse) {
    const std::string& text = Text(document);
    std::size_t peak = 0;
    for (auto _ : state) {
        // The text already exists here, so only the parse is counted. The parse callback also
        // destroys its result before Stop, which doesn't matter to the peak, as it never falls.
        // Each iteration starts from zero and the last one is reported: 8,192 bytes for a text of
        // 1,000 give PeakPerByte 8.192 and PeakKiB 8.
        heap.Start();
        parse(text);
        peak = heap.Stop();
    }
    state.counters["PeakPerByte"] = static_cast<double>(peak) / static_cast<double>(text.size());
    state.counters["PeakKiB"] = static_cast<double>(peak) / 1024.0;
    state.counters["TextKiB"] = static_cast<double>(text.size()) / 1024.0;
}

// Record is the SDK type the text is read into, or void when there is none. A document with a
// record gets 12 benchmarks, one without gets 9. The names have the form kind/document/library, so
// a filter can pick any of the three.
template <class Record>
void RegisterDocument(const char* name, Document document) {
    const std::string n = name;
    const auto unit = document == Document::Level || document == Document::Set ? benchmark::kMicrosecond
                                                                                : benchmark::kMillisecond;
    benchmark::RegisterBenchmark(("Tree/" + n + "/Corvane").c_str(), TreeCorvane, document)->Unit(unit);
    benchmark::RegisterBenchmark(("Tree/" + n + "/RapidJSON").c_str(), TreeRapid, document)->Unit(unit);
    benchmark::RegisterBenchmark(("Tree/" + n + "/nlohmann").c_str(), TreeNlohmann, document)->Unit(unit);
    // With void the branch is discarded at compile time, so Deserialize<void> is never
    // instantiated.
    if constexpr (!std::is_void_v<Record>) {
        benchmark::RegisterBenchmark(("Read/" + n + "/Corvane").c_str(), ReadCorvane<Record>, document)->Unit(unit);
        benchmark::RegisterBenchmark(("Write/" + n + "/CorvaneRecord").c_str(), WriteCorvaneRecord<Record>, document)
            ->Unit(unit);
    }
    benchmark::RegisterBenchmark(("Write/" + n + "/Corvane").c_str(), WriteCorvaneTree, document)->Unit(unit);
    benchmark::RegisterBenchmark(("Write/" + n + "/RapidJSON").c_str(), WriteRapid, document)->Unit(unit);
    benchmark::RegisterBenchmark(("Write/" + n + "/nlohmann").c_str(), WriteNlohmann, document)->Unit(unit);
    // The lambda copies document, because it runs long after this function has returned.
    benchmark::RegisterBenchmark(("Memory/" + n + "/Corvane").c_str(), [document](benchmark::State& state) {
        Memory(state, document, [](const std::string& text) { benchmark::DoNotOptimize(CorvaneJson::Deserialize(text)); });
    })->Iterations(3);
    if constexpr (!std::is_void_v<Record>) {
        benchmark::RegisterBenchmark(("Memory/" + n + "/CorvaneRead").c_str(), [document](benchmark::State& state) {
            Memory(state, document, [](const std::string& text) {
                auto record = CorvaneJson::Deserialize<Record>(text);
                benchmark::DoNotOptimize(&record);
            });
        })->Iterations(3);
    }
    benchmark::RegisterBenchmark(("Memory/" + n + "/RapidJSON").c_str(), [document](benchmark::State& state) {
        Memory(state, document, [](const std::string& text) {
            // The counting document is needed because RapidJSON's default allocator calls malloc
            // directly and would bypass the replaced operator new.
            CountedDocument tree;
            tree.Parse(text.data(), text.size());
            benchmark::DoNotOptimize(tree.IsObject());
        });
    })->Iterations(3);
    benchmark::RegisterBenchmark(("Memory/" + n + "/nlohmann").c_str(), [document](benchmark::State& state) {
        Memory(state, document, [](const std::string& text) { benchmark::DoNotOptimize(nlohmann::json::parse(text)); });
    })->Iterations(3);
}

// The initialiser runs for its side effect, before main starts the benchmarks; the value itself
// carries nothing. No text is loaded at this point, since registering only stores the tag.
const bool registered = [] {
    RegisterDocument<Game::LevelAsset>("Level", Document::Level);
    RegisterDocument<Game::SetAsset>("Set", Document::Set);
    RegisterDocument<std::vector<Game::LevelAsset>>("Levels", Document::Levels);
    RegisterDocument<Lanmere::Corvane::Tools::Localization>("Strings", Document::Strings);
    RegisterDocument<void>("Mixed", Document::Mixed);
    return true;
}();

}  // namespace
