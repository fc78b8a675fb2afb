// NotificationAndroid: the local notifications.
#pragma once

#include "core/Singleton.h"
#include "engine/core/Component.h"

namespace wm {

// Publishes itself as the Instance while its object lives; it adds no state or behaviour beyond
// that.
class NotificationAndroid : public Component, public Singleton<NotificationAndroid> {
    WM_COMPONENT(NotificationAndroid)
public:
    void Awake() override { RegisterInstance(this); }
    void OnDestroy() override { UnregisterInstance(this); }
};

}  // namespace wm
