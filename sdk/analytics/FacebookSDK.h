#pragma once

namespace Lanmere::Corvane::GameData {

// The SDK's door to the social-network service. This build has no social SDK; Init (the post-consent
// start-up step that would start it) only notes its call.
// Main thread.
class FacebookSDK {
public:
    FacebookSDK() = delete;

    static void Init();
};

}  // namespace Lanmere::Corvane::GameData
