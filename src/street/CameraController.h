// CameraController: the street camera: pan limits and scripted moves.
#pragma once

#include "core/Singleton.h"
#include "engine/core/Component.h"

namespace wm {

class CameraController : public Component, public Singleton<CameraController> {
    WM_COMPONENT(CameraController)
public:
    void Awake() override { RegisterInstance(this); }
    void OnDestroy() override { UnregisterInstance(this); }
};

}  // namespace wm
