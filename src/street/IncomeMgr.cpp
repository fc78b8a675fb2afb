// IncomeMgr: creating the label pool and handing labels out in turn.
#include "street/IncomeMgr.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "street/IncomeItem.h"
#include "street/PlanMgr.h"

namespace wm {

// Clones the label template into a fixed pool and hands the labels out in rotation. Both GetIncome
// overloads take a label from Next and pass it to the matching Init, which restarts it even if it
// is still showing. Without a valid template the pool stays empty and both return null.
void IncomeMgr::Start() {
    Scene* scene = node()->scene();
    PlanMgr* plan = PlanMgr::Instance;
    if (!scene || !income || !income->GetComponent<IncomeItem>()) {
        Log::Warning("IncomeMgr: no income label template; income labels stay off");
        return;
    }
    Node* parent = plan ? plan->levelNote.Get() : nullptr;
    for (int i = 0; i < kPoolSize; ++i) {
        Node* label = scene->Instantiate(*income, parent);
        label->SetActive(false);
        incomes.emplace_back(label->GetComponent<IncomeItem>());
    }
}

IncomeItem* IncomeMgr::Next() {
    if (incomes.empty()) return nullptr;
    // The index moves before the read, so the first label handed out is entry 1, and entry 49 is
    // followed by entry 0.
    useIndex += 1;
    if (useIndex >= int(incomes.size())) useIndex = 0;
    return incomes[useIndex].Get();
}

IncomeItem* IncomeMgr::GetIncome(Node* t, std::int64_t income, bool isDouble, bool follow) {
    IncomeItem* item = Next();
    if (item) item->Init(t, income, isDouble, follow);
    return item;
}

IncomeItem* IncomeMgr::GetIncome(const glm::vec3& pos, std::int64_t income, bool isDouble) {
    IncomeItem* item = Next();
    if (item) item->Init(pos, income, isDouble);
    return item;
}

}  // namespace wm
