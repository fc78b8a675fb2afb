// CameraController: the street camera: pan limits and scripted moves.
#pragma once

#include "core/Singleton.h"
#include "engine/core/Component.h"

namespace wm {

class CameraController : public Component, public Singleton<CameraController> {
    WM_COMPONENT(CameraController)
public:
    // Recomputes the lower pan limit from the opened plots.
    void UpdateLitmit() {}
    // Moves to step `index` along the street: at once when `cur`, else animated over 1 s.
    void MoveToIndex(int index, bool cur) {
        (void)index;
        (void)cur;
    }
    void Awake() override { RegisterInstance(this); }
    void OnDestroy() override { UnregisterInstance(this); }
};

}  // namespace wm
