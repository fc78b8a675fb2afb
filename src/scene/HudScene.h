// HudScene: adds the main HUD and the tutorial overlay to the main scene: every node the HUD and
// the overlay name as a field, laid out on a 720 x 1280 portrait canvas, with their buttons bound.
#pragma once

namespace wm {

class Node;
class Scene;
class UIMain;
class UIRoot;

class HudScene {
public:
    // Builds the HUD as "uiMain", the first child of the screens' node, and the overlay on its own
    // canvas above every screen; hands both to `root` and wires the street's links to them
    // (tutorial steps, income per second). Call with the screens, before the street, so the HUD is
    // set when the street starts.
    static UIMain* Build(Scene& scene, Node* screens, UIRoot& root);
};

}  // namespace wm
