// Test fixture of the day-night manager: tiny task and level tables, a street that only holds the
// firefly template, a main light and the manager, driven through the frame loop.
#pragma once

#include <memory>

#include "activities/DayNightMgr.h"
#include "config/ProtobufMsg.h"
#include "core/CoreFixture.h"
#include "engine/world/Light.h"
#include "engine/world/ParticleEmitter.h"
#include "street/PlanMgr.h"

namespace wm::test {

class DayNightFixture : public CoreFixture {
protected:
    // Targets of level row 0 by task: smiles, gold, reforms; and its day reward factor.
    static constexpr int kNeedSmail = 20, kNeedCoins = 1000, kNeedLevel = 2, kDailyReward = 300;

    DayNightFixture() {
        // Filled here instead of loaded from files, so each case sees exactly these rows.
        for (int des : {65, 66, 67}) tables.dailytasks.add_items()->set_des(des);
        auto* row = tables.level.add_items();
        row->set_needsmail(kNeedSmail);
        row->set_needcoins(kNeedCoins);
        row->set_needlevel(kNeedLevel);
        row->set_dailyreward(kDailyReward);
        ProtobufMsg::Instance = &tables;

        fireflyTemplate->AddComponent<ParticleEmitter>();
        street.effectLampyridae = fireflyTemplate.get();
        PlanMgr::Instance = &street;

        Node* sun = scene.CreateNode("Light");
        light = sun->AddComponent<Light>();
        Node* clock = scene.CreateNode("DayNight");
        mgr = clock->AddComponent<DayNightMgr>();
        mgr->light = light;
    }
    ~DayNightFixture() override {
        PlanMgr::Instance = nullptr;
        ProtobufMsg::Instance = nullptr;
    }

    // Steps frames until `done` holds; returns how many it took (limit + 1 if it never did).
    template <class Done> int FramesUntil(Done&& done, int limit) {
        for (int i = 1; i <= limit; ++i) {
            engine.StepFixed();
            if (done()) return i;
        }
        return limit + 1;
    }
    int LiveFireflies() const {
        int n = 0;
        for (const auto& f : street.lampyridaeList) n += f && f->activeInHierarchy() ? 1 : 0;
        return n;
    }

    ProtobufMsg tables;
    std::unique_ptr<Node> fireflyTemplate = std::make_unique<Node>("Lampyridae");
    PlanMgr street;
    Light* light = nullptr;
    DayNightMgr* mgr = nullptr;
};

}  // namespace wm::test
