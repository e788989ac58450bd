#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/context/Context.h"
#include "game/core/levels/SetAsset.h"
#include "game/ui/colors/AlphaConfig.h"
#include "game/ui/colors/ColorProvider.h"
#include "game/ui/colors/ColorTypeNames.h"
#include "game/ui/colors/IColorConfigSource.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "sdk/core/json/CorvaneJson.h"

namespace Game::Tests {

// A colour source for fixtures without the set service: a fixed colour table, the packaged daily
// set's unless a test changes it, with an opaque wheel background so that the pictures of the wheel
// show its colour unblended with what lies behind.
class FixedColorSource final : public IColorConfigSource {
public:
    FixedColorSource() : config(SetTable("Sets/Daily")) {
        if (auto wheel = config.setColorDictionary.find("GameplayWheelBg"); wheel != config.setColorDictionary.end()) {
            wheel->second.a = 1;
        }
    }

    const ColorConfig& GetColorConfig() const override { return config; }
    // The table's colour of one slot.
    void Set(ColorType type, Platform::Engine::Color color) { config.setColorDictionary[ColorTypeNames::NameOf(type)] = color; }

    // The colour table of the packaged set at `resourcePath`; empty when there is none.
    static ColorConfig SetTable(const std::string& resourcePath) {
        const auto text = Platform::Engine::Application::Current().Content().LoadText(resourcePath);
        if (!text) return {};
        return Lanmere::Corvane::Tools::CorvaneJson::Deserialize<SetAsset>(*text).colorConfig;
    }

    ColorConfig config;
};

// Registers the colour provider with the packaged alpha configuration and a FixedColorSource.
inline void RegisterColors(Lanmere::Tandrel::Context& context) {
    context.Register<AlphaConfig>().FromInstance(
        std::make_shared<AlphaConfig>(AlphaConfig::Load(Platform::Engine::Application::Current().Content())));
    context.Register<FixedColorSource>().FromNew().ToSelf().To<IColorConfigSource>();
    context.Register<ColorProvider>().FromNew();
}

}  // namespace Game::Tests
