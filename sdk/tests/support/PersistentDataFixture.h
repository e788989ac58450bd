#pragma once

#include "sdk/core/data/PersistentData.h"
#include "sdk/core/logging/Log.h"
#include "sdk/device/NativeData.h"
#include "sdk/tests/support/CorvaneFixture.h"

namespace Lanmere::Corvane::Tests {

// Tests of the persistent data store: the SDK fixture (its application's temporary data folder is
// NativeData.PersistentDataPath) with no registered domains and error lines written. Waits for the save thread before the
// fixture cleans up.
class PersistentDataFixture : public CorvaneFixture {
protected:
    PersistentDataFixture() {
        Reset();
        Core::Log::SetLogRate(Core::LogLevel::Error);   // the store's error lines are part of its behaviour
    }
    ~PersistentDataFixture() override {
        Core::PersistentData::WaitForSaves();
        Reset();
    }

private:
    static void Reset() {
        Core::PersistentData::ResetForTests();
        Tools::NativeData::ResetInstance();
    }
};

}  // namespace Lanmere::Corvane::Tests
