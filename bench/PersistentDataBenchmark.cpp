#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/SmokeRun.h"
#include "platform/runtime/GZip.h"
#include "sdk/core/data/PersistentData.h"
#include "sdk/core/data/PersistentDataDomain.h"
#include "sdk/core/data/detail/DomainValues.h"
#include "sdk/core/json/Serializer.h"
#include "sdk/core/security/CorvaneEncryption.h"

// The persistent data store on a domain of 1,000 keys (a mix of the kinds the SDK and the game keep:
// counters, flags, times as numbers, texts, records held as JSON text): one save from the moment it
// is asked for until the file is swapped in (snapshot to compact JSON, GZip at the best ratio, XXTEA,
// temp file written, swap), also on domains of 10,000 and 100,000 keys (a save's cost should grow
// with the keys, no faster), the same steps one by one, and a load (read, decipher, decompress,
// parse).
namespace {

using Lanmere::Corvane::Core::PersistentData;
using Lanmere::Corvane::Core::PersistentDataDomain;
using Lanmere::Corvane::Tools::BoxedValue;

class Folder {
public:
    Folder() : path_(std::filesystem::temp_directory_path() / ("sovi-bench-data-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~Folder() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

void Fill(PersistentDataDomain& domain, int keys = 1000) {
    for (int i = 0; i < keys; ++i) {
        const std::string key = "CRV.Key." + std::to_string(i);
        switch (i % 5) {
            case 0: domain.Set(key, BoxedValue(std::int32_t{i * 37})); break;
            case 1: domain.Set(key, BoxedValue(i % 2 == 0)); break;
            case 2: domain.Set(key, BoxedValue(std::int64_t{638712345678901234} + i)); break;
            case 3: domain.Set(key, BoxedValue(std::string("player_") + std::to_string(i * 7919))); break;
            default:
                domain.Set(key, BoxedValue(R"({"Target":)" + std::to_string(i) +
                                           R"(,"Id":3,"Done":True,"Rewards":[{"Type":1,"Amount":250}]})"));
        }
    }
}

void BM_Save(benchmark::State& state) {
    Folder folder;
    auto domain = std::make_shared<PersistentDataDomain>("CRVPD.Bench", folder.Path());
    Fill(*domain, static_cast<int>(state.range(0)));
    PersistentData::WaitForSaves();
    std::int32_t round = 0;
    for (auto _ : state) {
        domain->Set("CRV.Key.0", BoxedValue(++round));
        domain->SaveImmediate();
        PersistentData::WaitForSaves();
    }
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(domain->FilePath()));
    state.counters["per_key"] = benchmark::Counter(static_cast<double>(state.range(0)),
                                                   benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Save)
    ->ArgName("keys")
    ->Arg(1000)
    ->Arg(FixedCount(10'000, 2000))
    ->Arg(FixedCount(100'000, 3000))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_SaveSteps(benchmark::State& state) {
    Folder folder;
    auto domain = std::make_shared<PersistentDataDomain>("CRVPD.Bench", folder.Path());
    const auto keys = static_cast<int>(state.range(0));
    Fill(*domain, keys);
    PersistentData::WaitForSaves();
    // The values as the domain holds them.
    Lanmere::Corvane::Core::detail::DomainValues values;
    for (int i = 0; i < keys; ++i) values.Set("CRV.Key." + std::to_string(i), *domain->Get("CRV.Key." + std::to_string(i)));
    const int step = static_cast<int>(state.range(1));
    const std::string json = Lanmere::Corvane::Tools::Serializer::Execute(values);
    const auto compressed = PersistentDataDomain::Compress(json);
    for (auto _ : state) {
        switch (step) {
            case 0: benchmark::DoNotOptimize(Lanmere::Corvane::Tools::Serializer::Execute(values)); break;
            case 1: benchmark::DoNotOptimize(PersistentDataDomain::Compress(json)); break;
            default: benchmark::DoNotOptimize(Lanmere::Corvane::Tools::CorvaneEncryption::Encrypt(compressed, domain->Key()));
        }
    }
    state.SetLabel(step == 0 ? "serialize" : (step == 1 ? "gzip" : "xxtea"));
    state.counters["json_bytes"] = static_cast<double>(json.size());
    state.counters["gzip_bytes"] = static_cast<double>(compressed.size());
}
BENCHMARK(BM_SaveSteps)
    ->ArgNames({"keys", "step"})
    ->ArgsProduct({{1000, FixedCount(10'000, 2000), FixedCount(100'000, 3000)}, {0, 1, 2}})
    ->Unit(benchmark::kMicrosecond);

void BM_Load1000Keys(benchmark::State& state) {
    Folder folder;
    {
        auto domain = std::make_shared<PersistentDataDomain>("CRVPD.Bench", folder.Path());
        Fill(*domain);
        domain->SaveImmediate();
        PersistentData::WaitForSaves();
    }
    for (auto _ : state) {
        auto domain = std::make_shared<PersistentDataDomain>("CRVPD.Bench", folder.Path());
        benchmark::DoNotOptimize(domain->Count());
    }
}
BENCHMARK(BM_Load1000Keys)->Unit(benchmark::kMillisecond);

}  // namespace
