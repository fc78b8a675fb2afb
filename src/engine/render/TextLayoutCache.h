// TextLayoutCache: layouts kept by text and settings, so an unchanged label is shaped once and
// not every frame. Entries unused for `keepFrames` frames are dropped when the cache is trimmed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/TextLayout.h"
#include "engine/render/TextLayouter.h"

namespace wm {

class TextLayoutCache {
public:
    explicit TextLayoutCache(const FontChain& fonts) : layouter_(fonts) {}

    // The layout of `text` with `settings`, shaped now only if not cached.
    const TextLayout& Get(std::string_view text, const TextLayoutSettings& settings);
    // Once a frame: forgets layouts not asked for in the last keepFrames frames (normal 120).
    void Trim(int keepFrames = 120);

    std::size_t size() const { return entries_.size(); }
    std::uint64_t hits() const { return hits_; }
    std::uint64_t misses() const { return misses_; }

private:
    struct Key {
        std::string text;
        TextLayoutSettings settings;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Entry {
        TextLayout layout;
        std::uint64_t lastFrame = 0;
    };
    TextLayouter layouter_;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    Key probe_;
    std::uint64_t frame_ = 0, hits_ = 0, misses_ = 0;
};

}  // namespace wm
