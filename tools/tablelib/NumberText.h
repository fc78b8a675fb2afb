// Strict parsing of numbers written in table cells and "_" lists.
#pragma once

#include <cstdint>
#include <string_view>

namespace tablelib {

// Why a text is not a number of the wanted type.
enum class NumberError { kNone, kNotANumber, kOutOfRange };

// The whole text must be the number: an optional '-', decimal digits, and for the real types
// an optional fraction and exponent. No spaces, no '+', no hex; infinities and NaN are refused,
// and so is a real too large for the type or so small that it would silently read as 0.
NumberError ParseInt32(std::string_view text, std::int32_t& out);
NumberError ParseInt64(std::string_view text, std::int64_t& out);
NumberError ParseUInt32(std::string_view text, std::uint32_t& out);
NumberError ParseUInt64(std::string_view text, std::uint64_t& out);
NumberError ParseFloat(std::string_view text, float& out);
NumberError ParseDouble(std::string_view text, double& out);

}  // namespace tablelib
