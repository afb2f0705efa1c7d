#include "audionode/protocol/node_numbers.h"

namespace Voxlane::protocol {
namespace {

constexpr std::uint16_t second_point_number = 100;
constexpr version_type between_second_points_version{2, 5};

struct node_kind_type {
    std::uint16_t m_numbers[2];
    node_name_type m_name;
    version_type m_lun_version;
};

// The second numbers of IOBOX and ZUL do cross.
constexpr node_kind_type node_kinds[] = {
    {{point_node_number, second_point_number}, node_names::point, point_lun_version},
    {{1, 101}, node_names::audio, {1, 12}},
    {{2, 103}, node_names::iobox, {1, 13}},
    {{3, 102}, node_names::zul, {1, 33}},
    {{4, 104}, node_names::iobox_firmware, {1, 6}},
    {{5, 105}, node_names::zul_firmware, {1, 7}},
    {{6, 106}, node_names::midi, {1, 6}},
    {{7, 107}, node_names::daw, {1, 8}},
    {{10, 110}, node_names::cam, {1, 1}},
    {{remote_node_number, 111}, node_names::remote, remote_lun_version},
};

const node_kind_type* kind_of(std::uint16_t number)
{
    for (const node_kind_type& kind : node_kinds)
        if (std::ranges::count(kind.m_numbers, number) != 0)
            return &kind;
    return nullptr;
}

} // namespace

const node_name_type* node_name_of(std::uint16_t number)
{
    const node_kind_type* kind = kind_of(number);
    return kind ? &kind->m_name : nullptr;
}

version_type expected_lun_version(std::uint16_t destination, std::uint16_t source)
{
    if (destination == second_point_number && source == second_point_number)
        return between_second_points_version;
    const node_kind_type* kind = kind_of(destination);
    return kind ? kind->m_lun_version : no_lun_version;
}

} // namespace Voxlane::protocol
