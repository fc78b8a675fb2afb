// EasyAutoGridNormal2: the scrolling list grid the screens fill: `fixedCount` columns (vertical) or rows
// (horizontal) from the start edge, the content sized to its lines, shown from the start. A screen fills
// the content, then calls Init; the elastic edges keep the list inside its view.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/Direction.h"

namespace wm {

class EasyAutoGridNormal2 : public Component {
    WM_COMPONENT(EasyAutoGridNormal2)
public:
    Direction dir = Direction::Vertical;
    int fixedCount = 1;     // columns (vertical) or rows (horizontal)
    bool openPage = false;  // kept for layouts that set it; nothing reads it
    std::vector<Ref<RectTransform>> trans;
    Ref<ScrollRect> rect;
    Ref<GridLayoutGroup> grid;
    glm::vec2 sizeDelta{0.0f};
    int curIndex = 0;

    EasyAutoGridNormal2() = default;
    EasyAutoGridNormal2(const EasyAutoGridNormal2& other);

    // Configures the scroll view and its grid, collects the items, sizes the content to ceil(items /
    // fixedCount) lines (at least the viewport) and shows its start.
    void Init();
    // Shows the start of the list (the top, or the left end).
    void MoveToTop();
    // Puts item `index` at the view's centre at once (the elastic edges then pull the list back inside its
    // view near either end).
    void MoveToIndex(int index);
    // Lines the content is sized for.
    int Lines() const;

    void Start() override { Init(); }
    void OnCloned(const CloneMap& map) override;
};

}  // namespace wm
