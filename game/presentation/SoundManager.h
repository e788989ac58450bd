// Stand-in: plays the game's sound effects and ambient tracks from their clips (comes with the presentation)
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Game {

// Stand-in of the sound manager, as far as word checking, the board, the wheel, the UI kit and the claim popups use it: one named operation per one-shot
// sound effect. Nothing is played here; each call is recorded by the operation's name (in call
// order), so callers and tests see which sound was asked for when; the ambient-track override
// keeps the last track asked for ("" for none). The audio clips, volumes and ambience come with the
// presentation layer.
class SoundManager {
public:
    void PlayWordCorrect() { played.push_back("PlayWordCorrect"); }
    void PlayWordAlready() { played.push_back("PlayWordAlready"); }
    void PlayExtraWord() { played.push_back("PlayExtraWord"); }
    void PlayWrongWord() { played.push_back("PlayWrongWord"); }
    // The board's sounds: a letter placed in its cell, the level's start, the last word's highlight
    // (the level's end plays the level logic's own sound).
    void PlayLetterFit() { played.push_back("PlayLetterFit"); }
    void PlayLevelStart() { played.push_back("PlayLevelStart"); }
    void PlayLastWordHighlight() { played.push_back("PlayLastWordHighlight"); }
    // The hints' sounds: a hint and a multiple hint used, a hinted letter revealed.
    void PlayHintUse() { played.push_back("PlayHintUse"); }
    void PlayMoonlightHintUse() { played.push_back("PlayMoonlightHintUse"); }
    void PlayHintLetterOpening() { played.push_back("PlayHintLetterOpening"); }
    // The wheel's sounds: a letter picked and taken back, and the release that restarts the
    // series of pick sounds.
    void PlayLetterSelect() { played.push_back("PlayLetterSelect"); }
    void PlayLetterDeselect() { played.push_back("PlayLetterDeselect"); }
    void LetterReleased() { played.push_back("LetterReleased"); }
    // The shuffle button: its press and release, and the shuffle itself; the same press and
    // release serve the end-of-level screen's buttons.
    void PlayButtonPressed() { played.push_back("PlayButtonPressed"); }
    void PlayButtonReleased() { played.push_back("PlayButtonReleased"); }
    void PlayShuffle() { played.push_back("PlayShuffle"); }
    // The daily puzzle's stage wins.
    void PlayDailyEndGameStage1Win() { played.push_back("PlayDailyEndGameStage1Win"); }
    void PlayDailyEndGameStage2Win() { played.push_back("PlayDailyEndGameStage2Win"); }
    void PlayDailyEndGameStage3Win() { played.push_back("PlayDailyEndGameStage3Win"); }
    // Plays the named ambient track instead of the set's.
    void OverrideAmbientTrack(const std::string& track) {
        ambientOverride = track;
        ++ambientOverrides;
    }

    std::string ambientOverride;   // the last override asked for
    int ambientOverrides = 0;      // OverrideAmbientTrack calls so far
    // The end-of-level screen's and the popovers' sounds.
    void PlayButtonAppear() { played.push_back("PlayButtonAppear"); }
    void PlayLevelStartButton() { played.push_back("PlayLevelStartButton"); }
    void PlayEndGameProgress() { played.push_back("PlayEndGameProgress"); }
    void PlayEndGamePortalThumbnailChange() { played.push_back("PlayEndGamePortalThumbnailChange"); }
    void PlayTutorialPopover() { played.push_back("PlayTutorialPopover"); }
    // The UI kit's sounds: the arena phoenix's flight and appearance, the praise ribbon, a
    // completed progress toast.
    void PlayPhoenixFlight() { played.push_back("PlayPhoenixFlight"); }
    void PlayPhoenixAppear() { played.push_back("PlayPhoenixAppear"); }
    void PlayRibbonCongratsSound() { played.push_back("PlayRibbonCongratsSound"); }
    void PlayProgressiveMissionToast() { played.push_back("PlayProgressiveMissionToast"); }
    // The claim popups' opening: with coins among the rewards, or without.
    void PlayClaimPageOpening() { played.push_back("PlayClaimPageOpening"); }
    void PlayCoinClaimPageOpening() { played.push_back("PlayCoinClaimPageOpening"); }

    std::vector<std::string_view> played;
};

}  // namespace Game
