/*
 * Checks that these calls, made on a platform without the service, give an empty, zero or false
 * answer and log a line.
 */
#include "sdk/ios_plugin.h"

#include <gtest/gtest.h>

#include "engine/engine_fixture.h"

namespace {

using IOSPluginTest = enginetest::LogTest;

TEST_F(IOSPluginTest, TheOtherPlatformsServicesAnswerNothingAndSaySo) {
    EXPECT_EQ(sdk::iOSPlugin::GetBatteryLevel(), "");
    EXPECT_EQ(sdk::iOSPlugin::iCloudGetIntValue("coins"), 0);
    EXPECT_FALSE(sdk::iOSPlugin::iCloudSaveStringValue("name", "secret"));
    EXPECT_FALSE(sdk::iOSPlugin::ForceICloudSync());
    // One line per call, in call order, so index 2 is the save.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1], "iCloudGetIntValue(key) not supported on this platform");
    EXPECT_EQ(lines[2].find("secret"), std::string::npos);  // values are never logged
}

}  // namespace
