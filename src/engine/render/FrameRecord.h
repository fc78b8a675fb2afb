// FrameRecord: what the world part of a frame's picture depends on, as plain numbers (cameras,
// light, every visible mesh's matrix and colour, every particle), so that a frame that would come
// out the same as the last one drawn can be told without drawing it.
#pragma once

#include <cstddef>
#include <cstring>
#include <type_traits>
#include <vector>

namespace wm {

class FrameRecord {
public:
    void Clear() { bytes_.clear(); }
    // Appends a value's bytes; only for types without padding bytes (floats, ints, pointers, glm
    // vectors and matrices), whose every byte means something.
    template <class T> void Add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        const std::size_t at = bytes_.size();
        bytes_.resize(at + sizeof(T));
        std::memcpy(bytes_.data() + at, &value, sizeof(T));
    }
    bool operator==(const FrameRecord& other) const { return bytes_ == other.bytes_; }
    void swap(FrameRecord& other) noexcept { bytes_.swap(other.bytes_); }
    std::size_t size() const { return bytes_.size(); }

private:
    std::vector<unsigned char> bytes_;
};

}  // namespace wm
