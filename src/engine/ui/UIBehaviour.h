// UIBehaviour: base of the UI components; finds the node's RectTransform and tells the canvas
// walk what kind of UI part it is (Component::uiKind) without a cast per kind.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace wm {

class RectTransform;

class UIBehaviour : public Component {
public:
    enum Kind : std::uint8_t { kPlain = 0, kRect = 1, kGraphic = 2, kGroup = 4, kMask = 8, kCanvas = 16 };

    // The rect of this node, added on first use so a UI component never lacks one.
    RectTransform* rectTransform() const;

    // The node's rect changed size (also its first placement). Called at once, from inside the
    // layout update, so it must not resize that rect again.
    virtual void OnRectTransformDimensionsChange() {}

protected:
    explicit UIBehaviour(std::uint8_t kind = kPlain) : Component(kind) {}
    // The copy looks its own rect up again.
    UIBehaviour(const UIBehaviour& other) : Component(other) {}

private:
    mutable Ref<RectTransform> rect_;
};

}  // namespace wm
