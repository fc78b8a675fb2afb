// EffectMgr: effect pools and their replay.
#include "street/EffectMgr.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "street/EffectController.h"

namespace wm {

// Keeps a list of hidden instances per effect id and replays them. Pool has to run first for an
// id: it clones the template poolNumber times and files the clones under effectId. Both Play
// overloads get an instance from Take and start it; the instance hides itself when its time is up
// and then counts as idle again.
void EffectMgr::Pool(Node* o) {
    auto* templ = o ? o->GetComponent<EffectController>() : nullptr;
    // The qualified call is needed because the field `node` hides the inherited node() in this
    // class.
    Scene* scene = Component::node()->scene();
    if (!templ || !scene) {
        Log::Warning("EffectMgr: cannot pool {}: no effect template", o ? o->name() : "nothing");
        return;
    }
    auto& list = effects[templ->effectId];
    for (int i = 0; i < templ->poolNumber; ++i) {
        Node* copy = scene->Instantiate(*o, node.Get());
        copy->SetActive(false);
        auto* ec = copy->GetComponent<EffectController>();
        ec->timeMax = templ->timeMax;
        ec->time = ec->timeMax;
        ec->isPlaying = false;
        list.emplace_back(ec);
    }
}

void EffectMgr::Pool(const std::vector<int>& effectIds) {
    for (int id : effectIds) Log::Warning("EffectMgr: effect {} has no template to pool; pool it with its template", id);
}

EffectController* EffectMgr::Take(int effectId) {
    auto it = effects.find(effectId);
    if (it == effects.end() || it->second.empty()) {
        Log::Warning("EffectMgr: effect {} was never pooled", effectId);
        return nullptr;
    }
    EffectController* first = nullptr;
    for (auto& ref : it->second) {
        EffectController* ec = ref.Get();
        // Refs whose instance is gone are passed over, so Take can return null even for a pooled
        // id.
        if (!ec) continue;
        if (!first) first = ec;
        if (!ec->isPlaying) return ec;
    }
    // Every instance is busy: take the oldest-placed one over.
    if (first) first->RePlay();
    return first;
}

void EffectMgr::Play(int effectId) {
    if (EffectController* ec = Take(effectId)) ec->Play();
}

void EffectMgr::Play(int effectId, const glm::vec3& pos, Node* parent, float scale) {
    EffectController* ec = Take(effectId);
    if (!ec) return;
    Node* n = ec->node();
    Node* to = parent ? parent : node.Get();
    // The parent is set first, so the world position and local scale that follow are applied under
    // the new parent.
    if (to && n->parent() != to) n->SetParent(to, true);
    n->SetPosition(pos);
    n->SetLocalScale(glm::vec3(scale));
    ec->Play();
}

}  // namespace wm
