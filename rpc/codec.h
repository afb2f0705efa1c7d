// SF, the serialization of arguments: what the Writer and the Reader share.
//
// A record is a struct with one function that names its fields in wire order, for both directions:
//
//     void serialize(auto& archive) { archive(port, name); }
//
// It may ask for archive.version(). A std::array among the fields stands for so many fields in a row.
#pragma once

#include <type_traits>

namespace rpc {

template <class T>
concept Scalar = std::is_arithmetic_v<T>;

template <class T, class Archive>
concept Record = requires(T& record, Archive& archive)
{
    record.serialize(archive);
};

namespace tag {
inline constexpr char begin = 0;
inline constexpr char scalar = 1;
inline constexpr char end = 2;
inline constexpr char filler = 3;
inline constexpr char versions = 4;
} // namespace tag

/// The bits of the byte that follows a node's begin tag.
namespace attribute {
inline constexpr char none = 0;
inline constexpr char object_id = 1;
inline constexpr char reference = 2;
inline constexpr char type_name = 4;
inline constexpr char label = 8;
} // namespace attribute

} // namespace rpc
