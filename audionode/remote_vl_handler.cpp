#include "audionode/remote_vl_handler.h"

#include "audionode/diagnostics/socket_errors.h"
#include "audionode/identify/led_thread.h"
#include "audionode/identify/point_node_remote.h"
#include "audionode/nodes/msg_listener.h"
#include "audionode/nodes/remote_node.h"
#include "audionode/transport/network_transport.h"

namespace Voxlane {
namespace {

constexpr const char* point_description = "remote_vl_win";

/// Everything that one start builds. The two threads come last, so that they are the first to go.
class running_node_type {
public:
    explicit running_node_type(const connection_info_type& connection_info)
        : m_remote(m_transport, m_codec, connection_info)
    {
        m_point.register_node(m_remote);
    }

    bool start(const mac_address_type& adapter, identify_sink_type* sink)
    {
        return m_transport.open(adapter, /*flag=*/false, /*wait=*/true) &&
               m_led_thread.start(sink, m_led_controller) && m_listener.start(/*in_this_thread=*/false);
    }

private:
    network_transport_type m_transport;
    protocol::packet_codec_type m_codec;
    node_registry_type m_registry{m_codec, m_transport};
    remote_point_led_controller_type m_led_controller;
    remote_node_type m_remote;
    point_node_remote_type m_point{point_description, m_transport, m_codec, &m_registry, m_led_controller};
    led_thread_type m_led_thread;
    msg_listener_type m_listener{m_transport, m_registry};
};

class ImplRemoteVLHandler final : public RemoteVLHandler {
public:
    bool start(const std::string& adapter_mac, const connection_info_type& connection_info, bool /*flag*/,
               identify_sink_type* sink) override
    {
        const std::scoped_lock lock(m_monitor);
        m_node.reset();

        const auto adapter = mac_address_type::from_string(adapter_mac);
        if (!adapter)
            return false;
        auto node = std::make_unique<running_node_type>(connection_info);
        if (!node->start(*adapter, sink))
            return false;
        m_node = std::move(node);
        return true;
    }

    void stop() override
    {
        const std::scoped_lock lock(m_monitor);
        m_node.reset();
    }

private:
    kvThread::Monitor m_monitor;
    std::unique_ptr<running_node_type> m_node;
};

} // namespace

std::unique_ptr<RemoteVLHandler> create_remote_vl_handler()
{
    socket_startup();
    try {
        return std::make_unique<ImplRemoteVLHandler>();
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

} // namespace Voxlane
