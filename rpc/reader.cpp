/*
 * Opens nodes that do not begin plainly: what lies ahead of the begin tag is consumed first, then
 * whatever the attributes announce, so that the cursor ends up at the node's content. An archive
 * version found on the way replaces m_version for what is read afterwards.
 */
#include "rpc/reader.h"

namespace rpc {
namespace {

constexpr int first_version_with_short_lengths = 9;
constexpr int first_version_with_tracking_flag = 10;

} // namespace

bool Reader::open_unusual_node()
{
    for (auto next = m_in.byte(); next != tag::begin; next = m_in.byte()) {
        // The byte after the tag is the filler's size: with 3 there, three more are skipped.
        if (next == tag::filler)
            m_in.take(m_in.byte());
        else if (next == tag::versions)
            adopt_versions();
        else
            throw Error(ErrorId::bad_format);
    }

    const auto attributes = m_in.byte();
    if (attributes & attribute::object_id)
        length();
    if (attributes & attribute::type_name)
        m_in.take(length());
    if (attributes & attribute::label)
        m_in.take(length());

    const bool is_reference = attributes & attribute::reference;
    if (is_reference && (attributes & attribute::object_id))
        throw Error(ErrorId::unexpected_reference);
    return !is_reference;
}

// A version of 0 leaves the header's in force.
void Reader::adopt_versions()
{
    const int runtime = m_in.small();
    if (runtime != 0 && runtime < first_version_with_short_lengths)
        throw Error(ErrorId::bad_format);
    if (const int archive = m_in.small(); archive != 0)
        m_version = archive;
    // Left unread, this byte would be taken for the next tag.
    if (runtime >= first_version_with_tracking_flag)
        m_in.byte();
}

} // namespace rpc
