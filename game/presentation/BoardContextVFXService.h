// Stand-in: flies hint orbs to the board and plays a multiple hint's moon animation (comes with the presentation)
#pragma once

#include <vector>

#include "framework/context/Hooks.h"
#include "framework/injection/Injector.h"
#include "platform/tween/Tween.h"

namespace Game {

class BasePlatformHapticProvider;
class SoundManager;
struct HintUsedEvent;
struct MultipleHintUsedEvent;

// Stand-in of the board's hint effects, as far as the board uses them: a hint's flight from its
// button to the cell takes FLIGHT_SECONDS, then the hint's completion runs, the letter-reveal sound
// plays with a selection haptic and the cell shows its letter; a multiple hint reveals its cells
// after MOON_SECONDS, its completion running when the first one is revealed. Flights still under
// way when the board scene ends are dropped. The orbs, the moon animation and the particles come
// with the presentation layer. Board scene, eager; the sound and haptic services outlive it.
class BoardContextVFXService final : public Lanmere::Tandrel::IInitializable, public Lanmere::Tandrel::IDismissible {
public:
    static constexpr float FLIGHT_SECONDS = 0.5f;
    static constexpr float MOON_SECONDS = 0.6f;

    void Inject(Lanmere::Tandrel::Injector& in);
    void Initialize() override;
    void Dismiss() override;

private:
    void OnHintUsed(const HintUsedEvent& event);
    void OnMultipleHintUsed(const MultipleHintUsedEvent& event);
    void Keep(Platform::Tween::Tween flight);

    SoundManager* _soundManager = nullptr;
    BasePlatformHapticProvider* _hapticProvider = nullptr;
    std::vector<Platform::Tween::Tween> flights_;
};

}  // namespace Game
