// PeopleController: one walker of the street (customer, car person, car or thief).
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Node.h"

namespace wm {

class PeopleController : public Component {
    WM_COMPONENT(PeopleController)
public:
    // What survives a restart is the role id and the world position (GameData.SavePlaying);
    // a restored customer starts over with a full budget.
    std::int32_t id = 0;              // PERSON row; 0 = thief, cars keep 0
    std::int32_t level = 0;
    bool needRay = false;             // looking for a shop
    bool isBeUse = false;
    Ref<Node> endTransform;           // the street end this walker leaves at
    Ref<Node> toTrans;                // current destination
    std::int64_t consumerSurplus = 0; // remaining spending budget
    std::int64_t consumerPower = 0;   // initial spending budget
    bool isCarPeople = false;
    bool isThief = false;
    bool isEatting = false;
    bool isCar = false;

    PeopleController() = default;
    PeopleController(const PeopleController&) = default;
    void OnCloned(const CloneMap& map) override;

    // Makes this walker a fresh customer (or thief) of role `_id` heading for the street end,
    // with the role's full budget at the player's level.
    void PeopleInit(std::int32_t _id);
};

}  // namespace wm
