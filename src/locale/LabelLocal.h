// LabelLocal: shows a fixed text of the language table on its node's Text whenever it is shown.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace wm {

class Node;

class LabelLocal : public Component {
    WM_COMPONENT(LabelLocal)
public:
    // Row of the language table to show; set in the scene.
    int languageId = 0;

    LabelLocal() = default;
    LabelLocal(const LabelLocal& other) = default;

    // Each time the label is shown it takes the text in the current language.
    void OnEnable() override;

    // Sets the node's Text to the current language's text; a failed lookup keeps the old text
    // and logs "错误：<parent name> id <id>". Nothing happens without a Text on the node.
    void Refresh();

    // The lookup the self-localizing labels share: true with the text in `out`; false after the
    // "错误：" line naming `label`'s parent and the id (unknown id, or no language manager yet).
    static bool LookUp(const Node& label, int languageId, std::string& out);
};

}  // namespace wm
