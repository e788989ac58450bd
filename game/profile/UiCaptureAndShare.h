#pragma once

#include <functional>
#include <string>

namespace Game {

// Takes the picture of what the app shows (the screen's frame, drawn off-screen at the screen's
// size) and saves it to the gallery (justSave) or hands it to the share sheet. The gallery answers
// saved, failed with its error text, or denied when the storage permission is refused; the share
// sheet here is the gallery's file, whose writing answers saved or failed. Main thread only.
struct UiCaptureAndShare {
    static void CaptureRoutine(bool justSave, const std::function<void()>& onSaved, const std::function<void(const std::string&)>& onError,
                               const std::function<void()>& onPermissionDenied);
};

}  // namespace Game
