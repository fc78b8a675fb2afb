// GM: developer commands.
#include "scene/GM.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "player/GameData.h"
#include "player/MoneySource.h"
#include "street/CameraController.h"
#include "street/PlanMgr.h"
#include "ui/UIMain.h"
#include "ui/UIRoot.h"

namespace wm {

void GM::EXP(std::int32_t exp) {
    if (auto* data = GameData::Instance) data->GetExp(exp);
    // Runs after GetExp so the HUD reads the new values; without a HUD the experience is still
    // added.
    if (auto* root = UIRoot::Instance; root && root->uiMain) root->uiMain->UIInit();
}

void GM::Speed(std::int32_t speed) {
    // Time running backwards would rewind every timer of the street.
    if (speed < 0) {
        // Returning here keeps the current scale; zero passes the check.
        Log::Warning("GM Speed {}: the time scale cannot be negative", speed);
        return;
    }
    Engine::Get().time.timeScale = float(speed);
}

void GM::Money(std::int32_t money) {
    // The Developer source keeps this gold out of the Income events that HostLinks reports.
    if (auto* data = GameData::Instance) data->SaveMoney(Gold, money, MoneySource::Developer);
}

void GM::Move(std::int32_t index) {
    // Does nothing until both the plan and its camera exist.
    if (auto* plan = PlanMgr::Instance; plan && plan->playerCamera) plan->playerCamera->MoveToIndex(index, false);
}

}  // namespace wm
