#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

#include "game/core/levels/LevelAsset.h"
#include "platform/engine/Resources.h"
#include "sdk/core/json/CorvaneJson.h"

// SDK JSON parse and write throughput, side by side with nlohmann/json on the same texts:
// - a packaged level (the longest English level's record, about 0.9 kB): the SDK's typed read into
//   the level record and its write back, next to both libraries' parse into their value trees;
// - a remote-configuration document of about 1 MB made here: parameters with default and
//   conditional values (numbers, flags and JSON held in strings, as remote configuration sends
//   them), descriptions with escapes and non-ASCII letters, and a list of conditions.
// Bytes processed are the compact text's bytes, so the rates are MB/s of JSON.
namespace {

using Lanmere::Corvane::Tools::CorvaneJson;
using Lanmere::Corvane::Tools::JsonObject;

// The level's text in standard JSON: the SDK writes booleans "True"/"False", which the SDK reads
// but nlohmann/json does not, so both parse the same lower-case form.
std::string LevelText() {
    Platform::Engine::Resources resources;
    std::string text = resources.LoadText("Levels/English/9104").value_or("");
    for (const auto& [from, to] : {std::pair{":True", ":true"}, std::pair{":False", ":false"}}) {
        for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at)) text.replace(at, std::string_view(from).size(), to);
    }
    return text;
}

// A fixed pseudo-random sequence, so every run parses the same document.
struct Sequence {
    std::uint32_t state = 12345;
    std::uint32_t Next() {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    }
};

std::string RemoteConfigText() {
    static const std::string text = [] {
        Sequence random;
        std::string out = R"({"version":{"versionNumber":"1842","updateTime":"2025-11-03T09:14:27.551Z"},"parameters":{)";
        const char* words[] = {"daily", "quest", "offer", "arena", "koi", "streak", "gift", "hint", "coins", "ads"};
        const char* conditions[] = {"tier_1", "android_new_users", "level_over_100", "lapsed_players"};
        int index = 0;
        while (out.size() < 1'000'000) {
            if (index > 0) out += ',';
            const std::string key = std::string(words[random.Next() % 10]) + "_" + words[random.Next() % 10] + "_config_v" +
                                    std::to_string(index++);
            std::string value;
            switch (random.Next() % 4) {
                case 0: value = std::to_string(random.Next() % 100000); break;
                case 1: value = random.Next() % 2 ? "true" : "false"; break;
                case 2: value = "0." + std::to_string(random.Next() % 1000); break;
                default: {
                    value = R"({\"active\":1,\"minLevel\":)" + std::to_string(random.Next() % 500) +
                            R"(,\"rewards\":[)";
                    for (int r = 0; r < 6; ++r) {
                        if (r > 0) value += ',';
                        value += R"({\"type\":\"coins\",\"amount\":)" + std::to_string(random.Next() % 1000) + "}";
                    }
                    value += R"(],\"title\":\"Caf\u00e9 \u2605 r\u00e9compense\"})";
                }
            }
            out += '"' + key + R"(":{"defaultValue":{"value":")" + value + R"("},"conditionalValues":{")" +
                   conditions[random.Next() % 4] + R"(":{"value":")" + value + R"("}},"description":"Tuning for )" + key +
                   R"( \u2014 see the \"live ops\" sheet","valueType":")" + (value[0] == '{' ? "JSON" : "STRING") + R"("})";
        }
        out += R"(},"conditions":[)";
        for (int c = 0; c < 4; ++c) {
            if (c > 0) out += ',';
            out += R"({"name":")" + std::string(conditions[c]) +
                   R"(","expression":"app.userProperty['tier'] == '1' && device.os == 'android'","tagColor":"BLUE"})";
        }
        out += "]}";
        return out;
    }();
    return text;
}

void SetBytes(benchmark::State& state, const std::string& text) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}

// ---- the level record ----

void BM_Level_Corvane_ReadRecord(benchmark::State& state) {
    const std::string text = LevelText();
    for (auto _ : state) {
        auto asset = CorvaneJson::Deserialize<Game::LevelAsset>(text);
        benchmark::DoNotOptimize(asset.level.Words.size());
    }
    SetBytes(state, text);
}
BENCHMARK(BM_Level_Corvane_ReadRecord);

void BM_Level_Corvane_WriteRecord(benchmark::State& state) {
    const auto asset = CorvaneJson::Deserialize<Game::LevelAsset>(LevelText());
    const std::string written = CorvaneJson::Serialize(asset);
    for (auto _ : state) {
        benchmark::DoNotOptimize(CorvaneJson::Serialize(asset));
    }
    SetBytes(state, written);
}
BENCHMARK(BM_Level_Corvane_WriteRecord);

void BM_Level_Corvane_ParseTree(benchmark::State& state) {
    const std::string text = LevelText();
    for (auto _ : state) {
        benchmark::DoNotOptimize(CorvaneJson::Deserialize(text));
    }
    SetBytes(state, text);
}
BENCHMARK(BM_Level_Corvane_ParseTree);

void BM_Level_Nlohmann_ParseTree(benchmark::State& state) {
    const std::string text = LevelText();
    for (auto _ : state) {
        benchmark::DoNotOptimize(nlohmann::json::parse(text));
    }
    SetBytes(state, text);
}
BENCHMARK(BM_Level_Nlohmann_ParseTree);

void BM_Level_Nlohmann_WriteTree(benchmark::State& state) {
    const auto tree = nlohmann::json::parse(LevelText());
    const std::string written = tree.dump();
    for (auto _ : state) {
        benchmark::DoNotOptimize(tree.dump());
    }
    SetBytes(state, written);
}
BENCHMARK(BM_Level_Nlohmann_WriteTree);

// ---- the remote-configuration document ----

void BM_RemoteConfig_Corvane_Parse(benchmark::State& state) {
    const std::string& text = RemoteConfigText();
    for (auto _ : state) {
        benchmark::DoNotOptimize(CorvaneJson::Deserialize(text));
    }
    SetBytes(state, text);
}
BENCHMARK(BM_RemoteConfig_Corvane_Parse)->Unit(benchmark::kMillisecond);

void BM_RemoteConfig_Nlohmann_Parse(benchmark::State& state) {
    const std::string& text = RemoteConfigText();
    for (auto _ : state) {
        benchmark::DoNotOptimize(nlohmann::json::parse(text));
    }
    SetBytes(state, text);
}
BENCHMARK(BM_RemoteConfig_Nlohmann_Parse)->Unit(benchmark::kMillisecond);

void BM_RemoteConfig_Corvane_Write(benchmark::State& state) {
    const JsonObject tree = CorvaneJson::Deserialize(RemoteConfigText());
    const std::string written = CorvaneJson::Serialize(tree);
    for (auto _ : state) {
        benchmark::DoNotOptimize(CorvaneJson::Serialize(tree));
    }
    SetBytes(state, written);
}
BENCHMARK(BM_RemoteConfig_Corvane_Write)->Unit(benchmark::kMillisecond);

void BM_RemoteConfig_Nlohmann_Write(benchmark::State& state) {
    const auto tree = nlohmann::json::parse(RemoteConfigText());
    const std::string written = tree.dump();
    for (auto _ : state) {
        benchmark::DoNotOptimize(tree.dump());
    }
    SetBytes(state, written);
}
BENCHMARK(BM_RemoteConfig_Nlohmann_Write)->Unit(benchmark::kMillisecond);

// Reading one parameter's JSON value the way the game does: the parameter's text parsed again.
void BM_RemoteConfig_Corvane_ReadEveryParameterValue(benchmark::State& state) {
    const JsonObject tree = CorvaneJson::Deserialize(RemoteConfigText());
    const auto& parameters = tree.Find("parameters")->DictValue();
    std::int64_t bytes = 0;
    for (const auto& [key, parameter] : parameters) bytes += static_cast<std::int64_t>(
        parameter.Find("defaultValue")->Find("value")->AsString()->size());
    for (auto _ : state) {
        std::size_t members = 0;
        for (const auto& [key, parameter] : parameters) {
            members += CorvaneJson::Deserialize(*parameter.Find("defaultValue")->Find("value")->AsString()).DictValue().size();
        }
        benchmark::DoNotOptimize(members);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * bytes);
}
BENCHMARK(BM_RemoteConfig_Corvane_ReadEveryParameterValue)->Unit(benchmark::kMillisecond);

}  // namespace
