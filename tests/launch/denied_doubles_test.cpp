/*
 * Makes the registry double read-only for one start, which must then fail without a core or
 * launch.
 */
#include "tests/doubles/registry.h"
#include "tests/support/launch/launch_stage.h"

using namespace support;

using Denied = LaunchStage;

TEST_F(Denied, WithoutTheRegistryNothingIsLaunched)
{
    doubles::registryReadOnly = true;
    EXPECT_EQ(Start(), RPX_REGISTRY_FAILED);
    doubles::registryReadOnly = false;

    EXPECT_EQ(core, nullptr);
    EXPECT_EQ(rackHost.Launches(), 0);
}
