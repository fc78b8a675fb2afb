// IncomeItem: one rising "+amount" label over the shop or object that earned it.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Node.h"

namespace wm {

class Node;
class Image;
class Text;

class IncomeItem : public Component {
    WM_COMPONENT(IncomeItem)
public:
    // Frames a following label rises (one canvas unit each) before it hides.
    static constexpr int kFollowFrames = 50;

    Ref<Text> incomeNumber;
    // A dark pill under the number, sized to it, so it reads on grass, asphalt and at night.
    Ref<Image> backing;
    // Gold for a plain income; a doubled one is green (more, never the red of a loss) and bigger.
    static constexpr glm::vec4 kDoubleColor{0.55f, 1.0f, 0.35f, 1.0f};
    glm::vec3 tinkerUp{-1.0f, 2.0f, 0.0f};  // world offset above the followed object

    // A label over `t`; with `_follow` it tracks `t` while rising.
    void Init(Node* t, std::int64_t income, bool isDouble, bool _follow);
    // A label over a fixed world point; it rises 20 canvas units over 1 s.
    void Init(const glm::vec3& pos, std::int64_t income, bool isDouble);

    void Update(float dt) override;
    void OnCloned(const CloneMap& map) override;

private:
    void Show(std::int64_t income, bool isDouble);
    void PlaceAt(const glm::vec3& world, float rise);

    Ref<Node> vPos;
    int count = 0;
    bool follow = false;
    glm::vec4 defaultColor{1.0f, 210.0f / 255.0f, 0.0f, 1.0f};
};

}  // namespace wm
