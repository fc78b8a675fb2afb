// TextShadow: a darker copy of a label drawn just behind it (the text renderer draws no outline),
// so white text stays readable over the street and on bright ribbons. It follows its label's text,
// type settings, place, opacity and visibility every frame.
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace wm {

class Text;

class TextShadow : public Component {
    WM_COMPONENT(TextShadow)
public:
    // The label this copy shadows; the copy hides while it is gone or hidden.
    Ref<Text> source;
    // Where the copy sits from the label, canvas units.
    glm::vec2 offset{2.0f, -3.0f};
    // The copy's own opacity, multiplied by the label's as it fades.
    float alpha = 0.35f;

    TextShadow() = default;

    void LateUpdate(float dt) override;
    void OnCloned(const CloneMap& map) override;
};

}  // namespace wm
