#include "audionode/protocol/result_codes.h"

#include <utility>

namespace Voxlane {
namespace {

constexpr std::pair<std::uint32_t, const char*> result_code_names[] = {
    {0, "CMRC_SUCCESS"},
    {1, "CMRC_CHANNEL_ALREADY_OWNED owned"},
    {2, "CMRC_DUPLICATE_CHANNEL"},
    {3, "CMRC_HANDLE_EXIST"},
    {4, "CMRC_INVALID_BLOCK_SIZE"},
    {5, "CMRC_INVALID_CHANNEL"},
    {6, "CMRC_INVALID_CHANNEL_COUNT"},
    {7, "CMRC_INVALID_EXISTING_WORKGROUP_ID"},
    {8, "CMRC_INVALID_FRAME_LENGTH"},
    {9, "CMRC_INVALID_HANDLE"},
    {10, "CMRC_INVALID_INDEX"},
    {11, "CMRC_INVALID_LATENCY"},
    {12, "CMRC_INVALID_MODE"},
    {13, "CMRC_INVALID_NODE_NUMBER"},
    {14, "CMRC_INVALID_WORKGROUP_ID"},
    {15, "CMRC_NO_HANDLE_AVAILABLE"},
    {16, "CMRC_OPERATION_FAILED"},
    {17, "CMRC_OUT_OF_RANGE"},
    {18, "CMRC_UNKNOWN_CONTROL_MESSAGE"},
    {19, "CMRC_GENERIC_ERROR"},
    {20, "CMRC_ALREADY_STARTED"},
    {21, "CMRC_ALREADY_STOPPED"},
    {22, "CMRC_UNINITIALIZED"},
    {23, "CMRC_ALREADY_INITIALIZED"},
    {24, "CMCR_INVALID_SAMPLE_RATE"},
    {25, "CMRC_REFLASH_INIT_ERROR"},
    {26, "CMRC_FLASH_ERASING"},
    {27, "CMRC_FLASH_INVALID"},
    {28, "CMRC_INVALID_FRAME_NUM"},
    {29, "CMRC_INVALID_LENGTH"},
    {30, "CMRC_FLASH_WRITE"},
    {31, "CMRC_INVALID_FLASH_CRC"},
    {32, "CMRC_INVALID_CLOCK"},
    {34, "CMRC_TIMEOUT"},
    {35, "CMRC_CONFID_MISMATCH"},
    {36, "CMRC_CONFID_LOCKED"},
    {37, "CMRC_CONFID_ALREADY_CONFIGURED"},
};

} // namespace

std::string result_code_name(std::uint32_t code)
{
    for (const auto& [listed, name] : result_code_names)
        if (listed == code)
            return name;
    return "unknown err. [" + std::to_string(code) + "]";
}

} // namespace Voxlane
