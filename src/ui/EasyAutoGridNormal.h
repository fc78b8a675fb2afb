// EasyAutoGridNormal: a plain scrolling grid on a scroll view: `fixedRowCount` rows (horizontal) or columns
// (vertical), the content sized to its lines, and moves that centre an item.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/Direction.h"

namespace wm {

class EasyAutoGridNormal : public Component {
    WM_COMPONENT(EasyAutoGridNormal)
public:
    Direction dir = Direction::Vertical;
    bool startInit = false;  // lay out when first active
    std::vector<Ref<RectTransform>> trans;
    Ref<ScrollRect> rect;
    Ref<GridLayoutGroup> grid;
    glm::vec2 sizeDelta{0.0f};
    int fixedRowCount = 1;  // rows (horizontal) or columns (vertical) of the grid
    int curIndex = 0;

    EasyAutoGridNormal() = default;
    EasyAutoGridNormal(const EasyAutoGridNormal& other);

    // Configures the scroll view and its grid, collects the items and sizes the content to ceil(items /
    // fixedRowCount) lines (at least the viewport). Call again after refilling.
    void Init();
    // Slides (0.5 s) so item `index` is centred horizontally.
    void MoveToIndexHorizontal(int index);
    // Centres item `index` vertically at once.
    void MoveToIndexVertical(int index);

    void Start() override;
    void OnCloned(const CloneMap& map) override;

private:
    bool Has(int index) const;
    Tween move_;
};

}  // namespace wm
