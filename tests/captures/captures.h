// The recorded traffic of tests/data/captures.json, which tests/data/README.md describes.
#pragma once

#include "rpc/error.h"

#include <boost/property_tree/ptree.hpp>

#include <optional>
#include <vector>

namespace wire {

using Json = boost::property_tree::ptree;

struct Capture {
    Json json;
    std::string request;
    std::string response;

    bool Has(const char* key) const { return json.get_child_optional(key).has_value(); }
    std::string Text(const char* key) const { return json.get(key, ""); }
    int Number(const char* key, int otherwise) const { return json.get(key, otherwise); }
    std::optional<rpc::ErrorId> Error() const;
};

const std::vector<Capture>& Captures();

} // namespace wire
