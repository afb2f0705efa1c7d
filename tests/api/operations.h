// Every export that makes a request, with sound arguments and all that follows from them.
#pragma once

#include "include/rpx.h"
#include "simulator/show.h"
#include "tests/api/wire.h"

#include <functional>

struct Operation {
    enum Kind { kCommand, kGetter };

    std::string name; ///< without "RPX"
    std::function<int(RPX_HANDLE)> call;
    /// What follows the handle in the export's trace line, if it has one before the call.
    std::optional<std::string> trace;
    Kind kind;
    int action;
    /// Of its last request.
    int method;
    wire::Nodes arguments;
    /// In the trace of a failed call, where they are not the export's name.
    std::string operationName = name;
    std::string methodName = operationName;
    /// What follows the handle in a line after the call.
    std::optional<std::string> traceAfter;
};

/// Shutdown is the last.
std::vector<Operation> Operations();

/// The show that they all succeed on.
simulator::Show ShowForOperations();
