#include "tests/captures/captures.h"

#include "tests/rpc/raw_peer.h"

#include <boost/property_tree/json_parser.hpp>

namespace wire {

std::optional<rpc::ErrorId> Capture::Error() const
{
    return Has("error_id") ? std::optional(rpc::ErrorId{Number("error_id", 0)}) : std::nullopt;
}

const std::vector<Capture>& Captures()
{
    static const auto captures = [] {
        Json file;
        read_json(CAPTURES_FILE, file);
        std::vector<Capture> all;
        for (const auto& [key, json] : file) {
            all.push_back({json, rpc::test::from_hex(json.get<std::string>("request_hex")),
                           rpc::test::from_hex(json.get<std::string>("response_hex"))});
        }
        return all;
    }();
    return captures;
}

} // namespace wire
