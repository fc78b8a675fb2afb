// TableStamp: sealing a compiled table file and checking its seal.
#include "config/TableStamp.h"

#include <array>
#include <climits>

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <google/protobuf/wire_format_lite.h>

namespace wm {
namespace {

namespace pb = google::protobuf;
using Wire = pb::internal::WireFormatLite;

// The standard 64-bit FNV-1a offset basis and prime. The fingerprints stored in sealed files are
// built from them, so with other values Check would refuse files that were sealed before.
constexpr std::uint64_t kFnvOffset = 14695981039346656037ull;
constexpr std::uint64_t kFnvPrime = 1099511628211ull;

void Mix(std::uint64_t& hash, std::string_view text) {
    // Bytes are read as unsigned char so that one above 0x7f is not sign-extended into the upper
    // bits of the hash, which would make the result depend on the platform's char.
    for (unsigned char c : text) {
        hash ^= c;
        hash *= kFnvPrime;
    }
    hash ^= 0xff;  // ends the piece, so "ab"+"c" and "a"+"bc" differ
    hash *= kFnvPrime;
}

// Fields are mixed in declaration order, so moving a field in the schema changes the hash even
// when its number stays. The type is only the kind of field: one that holds a message adds
// "message", not which message it is.
void MixMessage(std::uint64_t& hash, const pb::Descriptor& message) {
    Mix(hash, message.full_name());
    for (int i = 0; i < message.field_count(); ++i) {
        const pb::FieldDescriptor& f = *message.field(i);
        Mix(hash, std::to_string(f.number()));
        Mix(hash, f.name());
        Mix(hash, f.type_name());
        Mix(hash, f.is_repeated() ? "repeated" : "single");
    }
}

// Builds the table for the CRC that takes the low bit first: entry n is n after eight shift steps.
// For n = 128, seven plain shifts give 1 and the eighth gives 0xedb88320.
std::array<std::uint32_t, 256> CrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

// The flags tell a field that is absent from one stored as zero. The name has no flag: an absent
// one stays empty and is judged when Check compares it.
struct Stamp {
    std::string table;
    std::uint64_t schema = 0;
    std::uint32_t crc = 0;
    bool hasSchema = false;
    bool hasCrc = false;
};

// Reads the stamp's own fields; false when they do not parse.
bool ReadStamp(const std::uint8_t* data, int size, Stamp& stamp) {
    pb::io::CodedInputStream in(data, size);
    while (std::uint32_t tag = in.ReadTag()) {
        const int number = int(Wire::GetTagFieldNumber(tag));
        const auto type = Wire::GetTagWireType(tag);
        // Number and wire type must both match; a known number with another wire type is skipped
        // like an unknown field, and its flag stays false.
        if (number == 1 && type == Wire::WIRETYPE_LENGTH_DELIMITED) {
            if (!Wire::ReadString(&in, &stamp.table)) return false;
        } else if (number == 2 && type == Wire::WIRETYPE_FIXED64) {
            if (!in.ReadLittleEndian64(&stamp.schema)) return false;
            stamp.hasSchema = true;
        } else if (number == 3 && type == Wire::WIRETYPE_FIXED32) {
            if (!in.ReadLittleEndian32(&stamp.crc)) return false;
            stamp.hasCrc = true;
        } else if (!Wire::SkipField(&in, tag)) {
            return false;
        }
    }
    // ReadTag gives 0 both at the end of the data and at a bad tag, so leaving the loop proves
    // nothing until this test.
    return in.ConsumedEntireMessage() && in.CurrentPosition() == size;
}

std::string Hex(std::uint64_t value) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text(16, '0');
    // Fills from the last digit backwards and keeps the leading zeros: 0x1f gives fourteen zeros,
    // then "1f".
    for (int i = 15; i >= 0; --i, value >>= 4) text[std::size_t(i)] = kDigits[value & 0xf];
    return text;
}

// A table name as it can go into a log line: anything but letters, digits and
// "_" becomes "?".
std::string Printable(std::string_view name) {
    // The name comes out of the file, so its length is capped before it goes into a message.
    std::string text(name.substr(0, 64));
    for (char& c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!plain) c = '?';
    }
    return text;
}

}  // namespace

std::uint64_t TableStamp::SchemaFingerprint(const pb::Descriptor& list) {
    std::uint64_t hash = kFnvOffset;
    MixMessage(hash, list);
    for (int i = 0; i < list.field_count(); ++i) {
        // Scalar fields have no message type and add nothing more here. The walk goes one level
        // down: messages nested inside a row are not followed.
        if (const pb::Descriptor* row = list.field(i)->message_type()) MixMessage(hash, *row);
    }
    return hash;
}

std::uint32_t TableStamp::Crc32(const void* data, std::size_t size) {
    static const std::array<std::uint32_t, 256> table = CrcTable();
    std::uint32_t c = 0xffffffffu;
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    // The low byte of the running value picks the table entry for each input byte. With no input
    // the two inversions cancel and the result is 0.
    for (std::size_t i = 0; i < size; ++i) c = table[(c ^ bytes[i]) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

std::string TableStamp::Seal(std::string_view table, const pb::Descriptor& list, std::string rows) {
    std::string body;
    {
        // The inner block matters: the coded stream hands over its last bytes when it is
        // destroyed, so body is complete only after the closing brace.
        pb::io::StringOutputStream stream(&body);
        pb::io::CodedOutputStream out(&stream);
        Wire::WriteString(1, std::string(table), &out);
        Wire::WriteFixed64(2, SchemaFingerprint(list), &out);
        // The checksum has to be taken here, while rows still holds nothing but the rows; the
        // block below extends that same string.
        Wire::WriteFixed32(3, Crc32(rows.data(), rows.size()), &out);
    }
    {
        // The stream appends to what the string already holds, so the stamp lands directly behind
        // the rows.
        pb::io::StringOutputStream stream(&rows);
        pb::io::CodedOutputStream out(&stream);
        Wire::WriteBytes(kField, body, &out);
    }
    return rows;
}

std::string TableStamp::Check(std::string_view table, const pb::Descriptor& list, const std::uint8_t* data,
                              std::size_t size) {
    // Comes before the casts below, since the protobuf streams count in int.
    if (size > std::size_t(INT_MAX)) return "is damaged: it is too large to be a table";
    // Walk the top-level fields to find the stamp, which must be the last one.
    pb::io::CodedInputStream in(data, int(size));
    int stampAt = -1;
    std::string body;
    while (std::uint32_t tag = in.ReadTag()) {
        if (stampAt >= 0) return "is damaged: something follows its table stamp";
        // The position is already past the tag, so the tag's own length is taken off. The stamp's
        // tag is (15 << 3) | 2 = 122, one byte: after 100 bytes of rows the position is 101 and
        // the stamp starts at 100.
        const int at = in.CurrentPosition() - int(pb::io::CodedOutputStream::VarintSize32(tag));
        if (int(Wire::GetTagFieldNumber(tag)) == kField &&
            Wire::GetTagWireType(tag) == Wire::WIRETYPE_LENGTH_DELIMITED) {
            if (!Wire::ReadBytes(&in, &body)) return "is damaged: its table stamp is cut short";
            stampAt = at;
        } else if (!Wire::SkipField(&in, tag)) {
            return "is damaged: it does not read as a table file";
        }
    }
    if (!in.ConsumedEntireMessage() || in.CurrentPosition() != int(size))
        return "is damaged: it does not read as a table file";
    if (stampAt < 0) return "is damaged: it does not say which table it holds (no table stamp)";
    Stamp stamp;
    if (!ReadStamp(reinterpret_cast<const std::uint8_t*>(body.data()), int(body.size()), stamp) || !stamp.hasSchema ||
        !stamp.hasCrc)
        return "is damaged: its table stamp does not read";
    // Covers exactly the bytes Seal summed, those before the stamp's tag. It runs before the name
    // and schema tests, so changed rows are reported as damage and not as a wrong table.
    if (stamp.crc != Crc32(data, std::size_t(stampAt))) return "is damaged: its checksum does not match its rows";
    if (stamp.table != table) return "holds another table: it says it is \"" + Printable(stamp.table) + "\"";
    const std::uint64_t expected = SchemaFingerprint(list);
    if (stamp.schema != expected)
        return "was compiled from another schema of " + list.name() + " (fingerprint " + Hex(stamp.schema) +
               ", this game reads " + Hex(expected) + ")";
    return {};
}

}  // namespace wm
