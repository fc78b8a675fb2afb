// Number parsing on top of std::from_chars, which is locale-free and reports overflow.
#include "NumberText.h"

#include <charconv>
#include <cmath>
#include <system_error>
#include <type_traits>

namespace tablelib {
namespace {

// Shared by all the wrappers below, with T taken from the out parameter. On failure out keeps its
// old value, because the result is parsed into a local first.
template <typename T>
NumberError ParseWhole(std::string_view text, T& out) {
  if (text.empty()) return NumberError::kNotANumber;
  T value{};
  const char* end = text.data() + text.size();
  std::from_chars_result r;
  if constexpr (std::is_floating_point_v<T>) {
    // from_chars would take "inf" and "nan"; a table value must be a plain decimal.
    const char first = text[0] == '-' && text.size() > 1 ? text[1] : text[0];
    // A lone "-" leaves first as '-', which is refused here as well.
    if (first != '.' && (first < '0' || first > '9')) return NumberError::kNotANumber;
    r = std::from_chars(text.data(), end, value, std::chars_format::general);
  } else {
    r = std::from_chars(text.data(), end, value);
  }
  // Range is tested before leftover characters, so "99999999999x" read as int32 is reported as out
  // of range.
  if (r.ec == std::errc::result_out_of_range) return NumberError::kOutOfRange;
  // Requiring ptr to reach the end refuses trailing text: "12a" stops at the a. Unsigned types
  // refuse "-1" here too, since from_chars takes no minus sign for them.
  if (r.ec != std::errc() || r.ptr != end) return NumberError::kNotANumber;
  if constexpr (std::is_floating_point_v<T>) {
    if (!std::isfinite(value)) return NumberError::kOutOfRange;
  }
  out = value;
  return NumberError::kNone;
}

}  // namespace

NumberError ParseInt32(std::string_view text, std::int32_t& out) {
  return ParseWhole(text, out);
}
NumberError ParseInt64(std::string_view text, std::int64_t& out) {
  return ParseWhole(text, out);
}
NumberError ParseUInt32(std::string_view text, std::uint32_t& out) {
  return ParseWhole(text, out);
}
NumberError ParseUInt64(std::string_view text, std::uint64_t& out) {
  return ParseWhole(text, out);
}
NumberError ParseFloat(std::string_view text, float& out) {
  return ParseWhole(text, out);
}
NumberError ParseDouble(std::string_view text, double& out) {
  return ParseWhole(text, out);
}

}  // namespace tablelib
