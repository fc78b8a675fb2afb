// DayNightMgr: the day-night clock and day tasks.
#pragma once

#include "core/Singleton.h"
#include "engine/core/Component.h"

namespace wm {

class DayNightMgr : public Component, public Singleton<DayNightMgr> {
    WM_COMPONENT(DayNightMgr)
public:
    void Awake() override { RegisterInstance(this); }
    void OnDestroy() override { UnregisterInstance(this); }
};

}  // namespace wm
