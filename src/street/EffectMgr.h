// EffectMgr: replays frequent effects (gold coins) from pools of hidden instances instead of
// creating objects during play.
#pragma once

#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "core/Singleton.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"

namespace wm {

class EffectController;
class Node;

class EffectMgr : public Component, public Singleton<EffectMgr> {
    WM_COMPONENT(EffectMgr)
public:
    Ref<Node> node;  // parent of the pooled instances
    std::unordered_map<int, std::vector<Ref<EffectController>>> effects;

    // Prepares the template's poolNumber hidden instances under `node`.
    void Pool(Node* o);
    // Ids alone name no template: pool each id with its template first.
    void Pool(const std::vector<int>& effectIds);
    // Plays the first idle instance of the id; with every instance busy the first is taken over.
    void Play(int effectId);
    // Also places it at world `pos`, under `parent` (or `node`), at uniform `scale`.
    void Play(int effectId, const glm::vec3& pos, Node* parent, float scale);

    void Awake() override { RegisterInstance(this); }
    void OnDestroy() override { UnregisterInstance(this); }
    void OnCloned(const CloneMap& map) override { map.Remap(node); }

private:
    EffectController* Take(int effectId);
};

}  // namespace wm
