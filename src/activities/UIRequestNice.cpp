// UIRequestNice: the rating request.
#include "activities/UIRequestNice.h"

#include "platform/HostCall.h"
#include "ui/UIRoot.h"

namespace wm {

// Confirming closes the screen first and then calls the host's GoNice; without a host the screen
// just closes.
void UIRequestNice::Awake() {
    if (buttonGo) buttonGo->onClick.AddListener([this] { Go(); });
}

void UIRequestNice::Go() {
    if (UIRoot* root = UIRoot::Instance) root->Close(this);
    if (HostCall* host = HostCall::Instance) host->GoNice();
}

}  // namespace wm
