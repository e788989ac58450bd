#pragma once

#include <string_view>
#include <vector>

namespace Game {

// Stand-in of the sound manager, as far as word checking uses it: one named operation per one-shot
// sound effect. Nothing is played here; each call is recorded by the operation's name (in call
// order), so callers and tests see which sound was asked for when. The audio clips, volumes and
// ambience come with the presentation layer.
class SoundManager {
public:
    void PlayWordCorrect() { played.push_back("PlayWordCorrect"); }
    void PlayWordAlready() { played.push_back("PlayWordAlready"); }
    void PlayExtraWord() { played.push_back("PlayExtraWord"); }
    void PlayWrongWord() { played.push_back("PlayWrongWord"); }

    std::vector<std::string_view> played;
};

}  // namespace Game
