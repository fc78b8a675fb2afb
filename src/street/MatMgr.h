// MatMgr: the shared materials of the street.
#pragma once

#include "core/Singleton.h"
#include "engine/core/Component.h"

namespace wm {

class MatMgr : public Component, public Singleton<MatMgr> {
    WM_COMPONENT(MatMgr)
public:
    void Awake() override { RegisterInstance(this); }
    void OnDestroy() override { UnregisterInstance(this); }
};

}  // namespace wm
