#include "tests/audionode/stage.h"
#include "tests/doubles/thread.h"

namespace Voxlane {
namespace {

using Handler = Stage;

TEST_F(Handler, LetsGoOfTheDriverWhenNoThreadStarts)
{
    doubles::outOfThreads = true;
    EXPECT_FALSE(start());
    doubles::outOfThreads = false;

    EXPECT_EQ(m_driver.OpenDevices(), 0u);
    EXPECT_TRUE(start());
}

} // namespace
} // namespace Voxlane
