// In a checking build the stand-in sits behind the platform's double.
#include "tests/doubles/device.h"
#include "tests/driver/stand_in_driver.h"

namespace support {
namespace {

class Installation final : doubles::DeviceDriver {
public:
    explicit Installation(StandInDriver& driver) : m_driver(driver) { doubles::deviceDriver = this; }
    ~Installation() { doubles::deviceDriver = nullptr; }

private:
    unsigned Open(std::string_view link) override { return m_driver.Open(link); }
    bool Control(unsigned device, std::uint32_t code, std::span<const std::byte> input,
                 std::span<std::byte> output) override
    {
        return m_driver.Control(device, code, input, output);
    }
    void Close(unsigned device) override { m_driver.Close(device); }

    StandInDriver& m_driver;
};

} // namespace

std::shared_ptr<void> StandInDriver::Install(StandInDriver& driver, void*)
{
    return std::make_shared<Installation>(driver);
}

} // namespace support
