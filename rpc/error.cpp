/*
 * Builds the text of an Error from its number and any detail: 70 with "too old" gives "remote-call
 * error 70: too old".
 */
#include "rpc/error.h"

#include <string>

namespace rpc {
namespace {

std::string describe(ErrorId id, std::string_view detail)
{
    std::string text = "remote-call error " + std::to_string(static_cast<int>(id));
    if (!detail.empty())
        text.append(": ").append(detail);
    return text;
}

} // namespace

Error::Error(ErrorId id, std::string_view detail) : std::runtime_error(describe(id, detail)), m_id(id) {}

void fail(ErrorId id)
{
    throw Error(id);
}

} // namespace rpc
