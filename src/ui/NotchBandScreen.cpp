// NotchBandScreen: the band colour follows the screen that is shown.
#include "ui/NotchBandScreen.h"

#include "ui/SettingIphoneX.h"

namespace wm {

void NotchBandScreen::OnEnable() { SettingIphoneX::SetColor(color); }

}  // namespace wm
