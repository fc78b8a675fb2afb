// SettingIphoneXStretch: on a full-screen (stretched) screen, gives its top edge up to the band.
#pragma once

#include "engine/core/Node.h"
#include "ui/NotchBandScreen.h"
#include "ui/SettingIphoneX.h"

namespace wm {

class SettingIphoneXStretch : public NotchBandScreen {
    WM_COMPONENT(SettingIphoneXStretch)
protected:
    void FitUnderBand() override { SettingIphoneX::SetValueStretch(node()); }
};

}  // namespace wm
