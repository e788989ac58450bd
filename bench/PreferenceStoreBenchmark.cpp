// Preference-store throughput: committed writes (one SQLite commit each, write-ahead log) and reads
// (answered from the in-memory copy), for integers and texts.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/PreferenceStore.h"

namespace {

using Platform::Engine::PreferenceStore;

// Distinct keys per store. The write loops wrap around it, so write 1000 goes back to key 0 and
// the store stops growing.
constexpr int KeyCount = 1000;

// Owns a temporary folder for one store. Declare it before the store, so that the store is
// destroyed first and the folder removed after it. The name depends on the process id alone, so
// two of these must not be alive at once in one process.
class StoreFile {
public:
    StoreFile() {
        folder_ = std::filesystem::temp_directory_path() / ("sovi-bench-" + std::to_string(::getpid()));
        // Clears what an earlier process with the same id may have left; a folder that does not
        // exist is no error here.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    ~StoreFile() { std::filesystem::remove_all(folder_); }
    std::filesystem::path Path() const { return folder_ / std::string(PreferenceStore::FileName); }

private:
    std::filesystem::path folder_;
};

std::vector<std::string> MakeKeys() {
    std::vector<std::string> keys;
    for (int i = 0; i < KeyCount; ++i) keys.push_back("SoviPlayer.Item" + std::to_string(i));
    return keys;
}

void BM_SetInt(benchmark::State& state) {
    StoreFile file;
    PreferenceStore store(file.Path());
    auto keys = MakeKeys();
    std::int32_t value = 0;
    for (auto _ : state) {
        // The counter picks the key and is also the value, so a key written again gets a different
        // number: key 0 receives 0, then 1000, then 2000.
        store.SetInt(keys[static_cast<std::size_t>(value % KeyCount)], value);
        ++value;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SetInt)->UseRealTime();  // disk writes: wall-clock time

void BM_SetString(benchmark::State& state) {
    StoreFile file;
    PreferenceStore store(file.Path());
    auto keys = MakeKeys();
    std::int32_t value = 0;
    for (auto _ : state) {
        // Value 7 gives "0000010007". The text keeps ten characters up to value 89999, and
        // building it is part of the measured time.
        store.SetString(keys[static_cast<std::size_t>(value % KeyCount)], "00000" + std::to_string(10000 + value));
        ++value;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SetString)->UseRealTime();

void BM_GetInt(benchmark::State& state) {
    StoreFile file;
    PreferenceStore store(file.Path());
    auto keys = MakeKeys();
    // Filled before the loop, so each read finds a stored value and no write is timed.
    for (int i = 0; i < KeyCount; ++i) store.SetInt(keys[static_cast<std::size_t>(i)], i);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.GetInt(keys[i]));
        // Wraps from 999 to 0, which keeps the index inside the key list.
        i = (i + 1) % KeyCount;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetInt);

void BM_GetString(benchmark::State& state) {
    StoreFile file;
    PreferenceStore store(file.Path());
    auto keys = MakeKeys();
    // One text of the same length under all keys, so the reads do not differ by size.
    for (int i = 0; i < KeyCount; ++i) store.SetString(keys[static_cast<std::size_t>(i)], "0000000042");
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.GetString(keys[i]));
        i = (i + 1) % KeyCount;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetString);

}  // namespace
