// TextBacking: a dark rounded pill behind a label over the street, as wide as the label's text
// (plus a margin) and never wider than its box, so light captions stay readable on bright grass
// and at night. It follows the label's text, place and visibility.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace wm {

class Text;

class TextBacking : public Component {
    WM_COMPONENT(TextBacking)
public:
    // The label this pill backs; the pill hides while it is gone, hidden or empty.
    Ref<Text> source;
    // Canvas units added around the text's width.
    float margin = 18.0f;

    TextBacking() = default;

    void LateUpdate(float dt) override;
    void OnCloned(const CloneMap& map) override;

private:
    std::string fitted_;  // the text the pill was last sized to
    bool sized_ = false;
};

}  // namespace wm
