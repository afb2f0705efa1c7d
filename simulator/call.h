#pragma once

#include "simulator/notice.h"

namespace simulator {

/// An order that the stand-in has received and carried out, with the answer that it deserves.
struct Call {
    int method = 0;
    RequestHandle handle = 0;
    /// The method's name and its numbers and texts, as in "SetRackName 1 Lead".
    std::string text;

    Notice value; ///< what a question asks for, else empty
    int code = kSuccess;
};

} // namespace simulator
