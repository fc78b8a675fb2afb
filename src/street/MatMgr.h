// MatMgr: the shared materials of the street, set in the scene (entry 0 serves the city screen).
#pragma once

#include <vector>

#include "core/Singleton.h"
#include "engine/core/Component.h"
#include "engine/world/Material.h"

namespace wm {

class MatMgr : public Component, public Singleton<MatMgr> {
    WM_COMPONENT(MatMgr)
public:
    std::vector<Material> mat;

    void Awake() override { RegisterInstance(this); }
    void OnDestroy() override { UnregisterInstance(this); }
};

}  // namespace wm
