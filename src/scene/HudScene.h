// HudScene: adds the main HUD and the tutorial overlay to the main scene: every node the HUD and
// the overlay name as a field, laid out on a 720 x 1280 portrait canvas, with their buttons bound.
#pragma once

namespace wm {

class Scene;
class UIMain;
class UIRoot;

class HudScene {
public:
    // Builds the HUD canvas and the overlay, hands both to `root` (uiMain, uiGuideView) and wires
    // the street's links to them (tutorial steps, income per second). Call with the screens,
    // before the street, so the HUD is set when the street starts.
    static UIMain* Build(Scene& scene, UIRoot& root);
};

}  // namespace wm
