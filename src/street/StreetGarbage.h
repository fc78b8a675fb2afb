// StreetGarbage: the garbage that now and then lies on the street, and picking it up for gold.
#pragma once

#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Object.h"

namespace wm {

class PlanMgr;

class StreetGarbage {
public:
    std::vector<Ref<Node>> templates;  // the three kinds; the scene assembly fills them
    std::vector<Ref<Node>> lying;      // on the street now (one at most)

    // Counts toward the next item, which comes every `period` seconds of play.
    void Update(PlanMgr& street, float dt);
    // One item at one of the street's fixed spots, unless one lies there already or gold is
    // still locked; the first one ever comes with its tutorial step.
    void Generate(PlanMgr& street);
    // The item sinks into the street, paying twice the income per second when it is gone.
    void Remove(PlanMgr& street, Node* item);
    // Drops the entries of items already destroyed.
    void ForgetGone();

private:
    float period_ = 20.0f;  // seconds
    float count_ = 0.0f;
};

}  // namespace wm
