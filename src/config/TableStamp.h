// TableStamp: what a compiled table file says about itself, so a file of
// another table, of another schema or with a changed byte is refused at
// start-up instead of read as if it were right.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <google/protobuf/descriptor.h>

namespace wm {

// A table file is the list message in the standard wire format followed by one
// more field of the list message, number kField, which no schema uses and every
// protobuf reader skips:
//   message { string table = 1; fixed64 schema = 2; fixed32 crc = 3; }
// `table` is the file's table name ("house"), `schema` the fingerprint of the
// list message's schema and `crc` the CRC-32 of every byte of the file before
// the stamp.
struct TableStamp {
    static constexpr int kField = 15;

    // FNV-1a over the list message's name and, for it and its row message, every
    // field's number, name, type and label: a renumbered, retyped, renamed, added
    // or removed field changes it.
    static std::uint64_t SchemaFingerprint(const google::protobuf::Descriptor& list);

    // CRC-32 (the zlib polynomial): every single-byte change, and every burst up
    // to 32 bits, changes it.
    static std::uint32_t Crc32(const void* data, std::size_t size);

    // `rows` (the serialized list message) with the stamp of table `table`
    // appended.
    static std::string Seal(std::string_view table, const google::protobuf::Descriptor& list, std::string rows);

    // What is wrong with the stamp of a file that should hold table `table` of
    // schema `list`, as the end of a sentence naming the file ("holds table
    // \"house\""), or "" when it is right.
    static std::string Check(std::string_view table, const google::protobuf::Descriptor& list, const std::uint8_t* data,
                             std::size_t size);
};

}  // namespace wm
