// FlowAnimation: a small keyframe player for animated UI pictures (the level-up celebration),
// driven by tweens: each named clip is a list of scale, rotation and alpha keys.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace wm {

class FlowAnimation : public Component {
    WM_COMPONENT(FlowAnimation)
public:
    // One key: the pose to reach and the seconds to get there from the previous key.
    struct Key {
        float seconds;
        float scale;
        float rotation;  // degrees about the view axis
        float alpha;     // of the node's graphic, when it has one
    };
    using Clip = std::vector<Key>;

    FlowAnimation();
    FlowAnimation(const FlowAnimation&) = default;

    // Clips by name; "pd" is the level-up burst. The scene may add or replace clips.
    std::map<std::string, Clip> clips;

    // Plays clip `name` on `track` (one track is kept: a new play replaces the running one), once
    // or looping. An unknown clip logs a warning and leaves the picture as it is.
    void SetAnimation(int track, const std::string& name, bool loop);
    const std::string& currentAnimation() const { return current_; }
    bool isPlaying() const { return tween_.IsAlive(); }

    void OnDisable() override;

private:
    std::string current_;
    Tween tween_;
};

}  // namespace wm
