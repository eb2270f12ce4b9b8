#pragma once
// A fresh game for each test: a new world, an empty in-memory store, the hub at its static
// values, and a fixed device (identifier, language, date and time).
#include <gtest/gtest.h>

#include "core/modules.h"
#include "core/save_load_data.h"
#include "platform/core/world.h"
#include "platform/device/device_clock.h"
#include "platform/device/device_identifier.h"
#include "platform/device/device_locale.h"
#include "platform/storage/key_value_store.h"

namespace rl::testing {

constexpr const char* kDeviceA = "a1b2c3d4e5f60718293a4b5c6d7e8f9012345678";
constexpr const char* kDeviceB = "ffee0011223344556677889900aabbccddeeff00";

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        KeyValueStore::UseMemory();
        Modules::Reset();
        DeviceIdentifier::SetOverride(kDeviceA);
        SaveLoadData::SetKeyFromDevice(kDeviceA);  // as after the launch's first step
        DeviceLocale::SetOverride("en-US");
        DeviceClock::Set(*LocalDateTime::Parse("2019-03-07 12:00:00"));
    }
    void TearDown() override {
        World::Reset();  // no scene objects outlive the test
        DeviceIdentifier::ClearOverride();
        DeviceLocale::ClearOverride();
        DeviceClock::UseSystem();
    }
    // A later launch: the hub back to its static values, the store kept.
    static void Relaunch() {
        Modules::Reset();
        Modules::LoadDataSave();
    }
};

}  // namespace rl::testing
