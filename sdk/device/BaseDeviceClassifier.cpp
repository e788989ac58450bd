/*
 * Keeps the first computed score in an optional, so even -1 counts as computed.
 */
#include "sdk/device/BaseDeviceClassifier.h"

namespace Lanmere::Corvane::Tools {

double BaseDeviceClassifier::Score() {
    if (!score_) score_ = CalculateScoreInternal();
    return *score_;
}

}  // namespace Lanmere::Corvane::Tools
