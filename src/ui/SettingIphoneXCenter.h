// SettingIphoneXCenter: on a centred screen, moves it down below the notch band.
#pragma once

#include "engine/core/Node.h"
#include "ui/NotchBandScreen.h"
#include "ui/SettingIphoneX.h"

namespace wm {

class SettingIphoneXCenter : public NotchBandScreen {
    WM_COMPONENT(SettingIphoneXCenter)
protected:
    void FitUnderBand() override { SettingIphoneX::SetValueCenter(node()); }
};

}  // namespace wm
