// IncomeMgr: the pool of 50 income labels, reused in turn.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "core/Singleton.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"

namespace wm {

// Gives callers one registered source of income labels, so that showing an amount creates no
// object. Start fills the pool; until then GetIncome returns null.
class IncomeItem;
class Node;

class IncomeMgr : public Component, public Singleton<IncomeMgr> {
    WM_COMPONENT(IncomeMgr)
public:
    static constexpr int kPoolSize = 50;

    Ref<Node> income;  // the label template
    std::vector<Ref<IncomeItem>> incomes;

    // With a full pool, the 50th call after this one, over both overloads, restarts the same
    // label.
    IncomeItem* GetIncome(Node* t, std::int64_t income, bool isDouble, bool follow);
    IncomeItem* GetIncome(const glm::vec3& pos, std::int64_t income, bool isDouble);

    void Awake() override { RegisterInstance(this); }
    void Start() override;
    void OnDestroy() override { UnregisterInstance(this); }
    void OnCloned(const CloneMap& map) override { map.Remap(income); }

private:
    IncomeItem* Next();
    // Entry handed out last.
    int useIndex = 0;
};

}  // namespace wm
