/*
 * Checks that the playtest commands change how the local advert, store and network services
 * answer, that each echoes its new setting as JSON, and that an unknown argument is reported as a
 * failure.
 */
#include "services/service_commands.h"

#include "engine/playtest.h"
#include "sdk/network.h"
#include "sdk/store_switch.h"
#include "services_test_support.h"

namespace {

class ServiceCommandsTest : public services_test::ServicesTest {
protected:
    // The commands change state shared by the whole process, so the network and the store go back
    // to their usual answers for the next test.
    void TearDown() override {
        sdk::network::SetOnline(true);
        sdk::store::SetOutcome(sdk::store::Outcome::Ask);
        ServicesTest::TearDown();
    }
    engine::Json Run(const std::string& name, const std::string& args) {
        auto handler = engine::playtest::FindCommand(name);
        EXPECT_TRUE(handler) << name;
        // The expectation above does not stop the test, so a missing command gives empty JSON
        // instead of calling an empty handler.
        return handler ? handler(args) : engine::Json();
    }
};

TEST_F(ServiceCommandsTest, SwitchHowTheLocalServicesAnswer) {
    game::RegisterServiceCommands();
    EXPECT_EQ(Run("advert", "none").Dump(), R"({"advert":"none"})");
    EXPECT_EQ(sdk::AdMediation::Get().GetBehaviour(), sdk::AdBehaviour::None);
    EXPECT_EQ(Run("store", "cancel").Dump(), R"({"store":"cancel"})");
    EXPECT_EQ(sdk::store::GetOutcome(), sdk::store::Outcome::Cancel);
    EXPECT_EQ(Run("network", "off").Dump(), R"({"network":"off"})");
    EXPECT_FALSE(sdk::network::IsOnline());
    for (auto [name, args] : {std::pair{"advert", "maybe"}, {"store", ""}, {"network", "up"}})
        EXPECT_TRUE(engine::playtest::IsFailure(Run(name, args))) << name;
}

}  // namespace
