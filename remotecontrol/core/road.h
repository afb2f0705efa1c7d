// The typed entrances to the request road. The road itself is in road.cpp.
#pragma once

#include "remotecontrol/core/core.h"
#include "remotecontrol/host/flat_records.h"

int KCRPCCore::Send(const LiveRequests::Request& request, TraceNames names, auto method,
                    const auto&... arguments)
{
    return Deliver(request, names, [&](Connection& connection, RequestHandle handle) {
        connection.Call(method, handle, arguments...);
    });
}

template <class Request>
int KCRPCCore::Fetch(Reporting reporting, TraceNames names, auto take, auto method, const auto&... arguments)
{
    const auto request = std::make_shared<Request>(reporting);
    const int result = Send(request, names, method, arguments...);
    if (result == RPX_OK)
        take(request->answer);
    return result;
}

int KCRPCCore::Command(Action action, TraceNames names, auto method, const auto&... arguments)
{
    return Admitted(
        [&] { return Send(std::make_shared<KCRemoteRequest>(action), names, method, arguments...); });
}

template <class Request>
int KCRPCCore::Query(TraceNames names, auto take, auto method, const auto&... arguments)
{
    return Admitted([&] { return Fetch<Request>(Reporting::All, names, take, method, arguments...); });
}

// Ways to take an answer.

template <class T>
auto Into(T* out)
{
    return [out](const auto& answer) { *out = answer; };
}

inline auto IntoText(char* out, std::size_t size)
{
    return [=](const std::string& answer) { FillText(answer, {out, size}); };
}
