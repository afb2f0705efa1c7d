// The recorded traffic of tests/data/captures.json, which tests/data/README.md describes.
#pragma once

#include "rpc/client.h"
#include "rpc/multicast_sender.h"
#include "rpc/servant.h"

#include <boost/property_tree/ptree.hpp>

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

/// Plays either end of a captured call through the declaration of its method.
struct Player {
    /// Calls with the captured arguments, and expects the captured values back.
    std::function<void(rpc::Client&, const Capture&)> call;
    std::function<void(rpc::MulticastSender&, const Capture&)> announce;
    /// Sets the method up to expect the captured arguments, return the captured values and run `then`.
    std::function<void(rpc::Servant&, const Capture&, std::function<void()> then)> serve;
};

/// Null for a ping or a method that nobody declares.
const Player* PlayerOf(const Capture& capture);

} // namespace wire
