// EasyAutoGrid: a one-row (or one-column) carousel on a scroll view: items shrink by 0.6 per viewport of
// distance from the centre, the item that reaches the centre is reported once, a fling coasts while it is
// fast and then the carousel glides the reported item to the middle. The content cannot be pulled past its
// first or last item.
#pragma once

#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/Direction.h"

namespace wm {

class EasyAutoGrid : public Component {
    WM_COMPONENT(EasyAutoGrid)
public:
    Direction dir = Direction::Horizontal;
    std::vector<Ref<RectTransform>> trans;  // the content's items, in order
    Ref<ScrollRect> rect;
    Ref<GridLayoutGroup> grid;
    glm::vec2 sizeDelta{0.0f};  // the viewport's size, canvas units
    int curIndex = 0;           // the item last reported as centred
    bool m_IsDragging = false;
    float stepScale = 0.4f;  // scale lost per viewport of distance
    bool OpenScale = true;   // scale the items by their distance
    std::function<void(int)> action;

    // Speed under which a released carousel stops coasting and glides (canvas units a second).
    static constexpr float kCoastSpeed = 200.0f;
    // Glide speed (units a second of the fixed step) and how near the centre counts as there.
    static constexpr float kGlideSpeed = 300.0f;
    static constexpr float kCentred = 5.0f;
    // Scale above which an item counts as centred (within about 0.163 viewports).
    static constexpr float kCentreScale = 0.92f;
    static constexpr float kMoveSeconds = 0.5f;

    EasyAutoGrid() = default;
    EasyAutoGrid(const EasyAutoGrid& other);

    // Configures the scroll view and its grid, collects the items, hooks the drags and keeps `_action`,
    // told each newly centred item. May be called each time the screen opens.
    void Init(std::function<void(int)> _action);
    // Centres item `index`: at once with `fast`, else sliding there in 0.5 s. The frame step reports the
    // item when it arrives.
    void MoveToIndexHorizontal(int index, bool fast);
    // Centres item `index` at once, as the frame step centres it, without reporting it.
    void MoveToIndexVertical(int index);

    void Update(float dt) override;
    void OnDisable() override;
    void OnCloned(const CloneMap& map) override;

    // The scale an item `distance` canvas units from the centre gets.
    float ScaleAt(float distance) const;

private:
    float ViewLength() const;
    // The viewport's centre in content coordinates along the axis.
    float Centre(float contentAt) const;
    // The content position that centres an item at `itemAt`.
    float Centring(float itemAt) const;
    bool ClampToEnds(float& contentAt);
    Tween move_;
    bool hooked_ = false;
};

}  // namespace wm
