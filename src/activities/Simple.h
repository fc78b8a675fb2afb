// Simple: plays a sequence of sprites on its image, looped or once (the lucky wheel's lights).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"

namespace wm {

class Simple : public Component {
    WM_COMPONENT(Simple)
public:
    enum Type : int { SpriteChange = 0, SpriteChangeOnce = 1, Null = 2 };

    Type type = SpriteChange;
    Ref<Image> ima;                    // found on the node when it is created
    std::vector<std::string> sprite;   // the frames
    float timeSpace = 0.2f;            // seconds per frame
    float timeSpaceNow = 0.0f;
    int count = 0;                     // current frame
    bool enableReset = false;          // restart from frame 0 each time it is shown
    bool resetNull = false;            // hide the image after a one-shot run, show it on restart
    bool startChange = false;

    void Awake() override;
    void OnEnable() override;
    void Update(float dt) override;
    void OnCloned(const CloneMap& map) override { map.Remap(ima); }

    void StartChange() { startChange = true; }
    // Stops and shows frame 0.
    void StopChange();

private:
    void ShowFrame(int frame);
};

}  // namespace wm
