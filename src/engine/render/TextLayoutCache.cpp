// TextLayoutCache: hashing of text and settings, lookup and trimming.
#include "engine/render/TextLayoutCache.h"

#include <functional>

namespace wm {

// minPixelSize is left out of the hash but still compared by Key's ==, so settings that differ
// only there share a bucket and stay separate entries.
std::size_t TextLayoutCache::KeyHash::operator()(const Key& k) const {
    const TextLayoutSettings& s = k.settings;
    std::size_t h = std::hash<std::string>{}(k.text);
    auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    mix(std::size_t(s.pixelSize));
    mix(std::hash<float>{}(s.box.x));
    mix(std::hash<float>{}(s.box.y));
    mix(std::size_t(s.alignment) | (std::size_t(s.wrap) << 4) | (std::size_t(s.truncate) << 5) |
        (std::size_t(s.richText) << 6) | (std::size_t(s.bestFit) << 7));
    mix(std::hash<float>{}(s.lineSpacing));
    return h;
}

const TextLayout& TextLayoutCache::Get(std::string_view text, const TextLayoutSettings& settings) {
    // The member key is refilled on each call so its string can reuse its capacity; a hit then
    // needs no new Key.
    probe_.text.assign(text);
    probe_.settings = settings;
    auto it = entries_.find(probe_);
    if (it != entries_.end()) {
        ++hits_;
        it->second.lastFrame = frame_;
        return it->second.layout;
    }
    ++misses_;
    // References into an unordered_map survive rehashing, so a returned layout stays valid until
    // Trim erases its entry.
    Entry& entry = entries_[probe_];
    entry.layout = layouter_.Layout(text, settings);
    entry.lastFrame = frame_;
    return entry.layout;
}

void TextLayoutCache::Trim(int keepFrames) {
    ++frame_;
    if (frame_ % 60 != 0) return;  // a sweep a second is plenty
    // With keepFrames 120, an entry last used at frame 100 survives the sweep at 180 (220 is not
    // below 180) and goes at 240.
    std::erase_if(entries_, [this, keepFrames](const auto& e) { return e.second.lastFrame + std::uint64_t(keepFrames) < frame_; });
}

}  // namespace wm
