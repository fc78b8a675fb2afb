// Simple: sprite sequences.
#include "activities/Simple.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace wm {

// Steps an image through a list of sprites, one frame per timeSpace seconds. Awake finds the
// image, OnEnable can restart the run, and Update counts down and shows the current frame while
// startChange is set.
void Simple::Awake() {
    timeSpaceNow = timeSpace;
    if (!ima) ima = node()->GetComponent<Image>();
    if (!ima) Log::Warning("Simple on {}: no image to animate", node()->name());
    count = 0;
}

void Simple::OnEnable() {
    if (!enableReset) return;
    if (resetNull && ima) ima->SetEnabled(true);
    count = 0;
    ShowFrame(0);
    startChange = true;
}

void Simple::ShowFrame(int frame) {
    if (!ima || frame < 0 || frame >= int(sprite.size())) return;
    ima->sprite = sprite[frame];
    ima->SetNativeSize();
}

void Simple::Update(float dt) {
    if (!startChange || (type != SpriteChange && type != SpriteChangeOnce) || sprite.empty()) return;
    timeSpaceNow -= dt;
    if (timeSpaceNow < 0.0f) {
        timeSpaceNow = timeSpace;
        ++count;
        if (count >= int(sprite.size())) {
            // The wrap comes before the type check, so a one-shot run ends on frame 0, hidden if
            // resetNull is set.
            count = 0;
            if (type == SpriteChangeOnce) {
                startChange = false;
                if (resetNull && ima) ima->SetEnabled(false);
            }
        }
    }
    ShowFrame(count);
}

void Simple::StopChange() {
    startChange = false;
    ShowFrame(0);
}

}  // namespace wm
