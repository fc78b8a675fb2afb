// Test fixture of the street's boosts and events: the player state and the street manager in a
// live scene, and built plots with the overlay parts the sale offers touch.
#pragma once

#include <memory>
#include <vector>

#include "config/ProtobufMsg.h"
#include "core/CoreFixture.h"
#include "engine/ui/Image.h"
#include "engine/world/Animator.h"
#include "engine/world/AnimatorController.h"
#include "player/GameData.h"
#include "street/BuildingUIController.h"
#include "street/GroundItem.h"
#include "street/PlanMgr.h"
#include "scene/ModelLinks.h"

namespace wm::test {

class StreetEventsFixture : public CoreFixture {
protected:
    static constexpr int kFps = 60;

    StreetEventsFixture() {
        ProtobufMsg::Instance = &tables;
        StartStreet();
    }
    ~StreetEventsFixture() override { ProtobufMsg::Instance = nullptr; }

    // A fresh player state and street, as at app start; the old ones go first.
    void StartStreet() {
        if (streetNode) {
            engine.Destroy(streetNode);
            Frames(1);
        }
        plots.clear();
        streetNode = scene.CreateNode("Street");
        player = streetNode->AddComponent<GameData>();
        ModelLinks::Connect(*player);
        street = streetNode->AddComponent<PlanMgr>();
        Frames(1);  // the street starts
    }
    // A built plot of building `type`, with its overlay and on-plot sale views.
    GroundItem* AddShop(int type) {
        Node* n = streetNode->AddChild("Plot" + std::to_string(plots.size()));
        auto* plot = n->AddComponent<GroundItem>();
        plot->groundIndex = int(plots.size());
        plot->groundState = GroundOwned;
        plot->buildingId = type;
        plot->buildingObj = n->AddChild("Building");
        Node* overlay = n->AddChild("Overlay");
        auto* ui = overlay->AddComponent<BuildingUIController>();
        ui->sale = overlay->AddChild("Sale")->AddComponent<Image>();
        ui->sale->SetFillAmount(0.0f);
        ui->backLevel = overlay->AddChild("BackLevel")->AddComponent<Image>();
        ui->saleObj = overlay->AddChild("Badge");
        ui->saleObj->SetActive(false);
        plot->ui = ui;
        plot->saleObj = n->AddChild("SaleObj");
        auto* anim = plot->saleObj->AddChild("Shop")->AddComponent<Animator>();
        auto controller = std::make_shared<AnimatorController>();
        controller->AddParameter("state");
        anim->SetController(controller);
        plot->balloon = n->AddChild("Balloon");
        plot->balloon->SetActive(false);
        plots.push_back(plot);
        street->grounds.emplace_back(plot);
        street->UpdateGroundType();
        return plot;
    }
    static int SaleState(const GroundItem* plot) {
        return plot->saleObj->GetChild(0)->GetComponent<Animator>()->GetInteger("state");
    }
    void Seconds(float s) { Frames(int(s * kFps + 0.5f)); }
    template <class Done> float SecondsUntil(Done&& done, float limit) {
        for (int i = 1; i <= int(limit * kFps); ++i) {
            engine.StepFixed();
            if (done()) return float(i) / kFps;
        }
        return limit + 1.0f;
    }

    ProtobufMsg tables;
    Node* streetNode = nullptr;
    GameData* player = nullptr;
    PlanMgr* street = nullptr;
    std::vector<GroundItem*> plots;
};

}  // namespace wm::test
