// PeopleController: a walker on the street: customer, car person, decorative car or thief.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Node.h"

namespace wm {

class Animator;
class GroundItem;
class HPController;
class MeshRenderer;
class NavMeshAgent;
class SoundController;
struct RaycastHit;

class PeopleController : public Component {
    WM_COMPONENT(PeopleController)
public:
    std::int32_t id = 0;              // PERSON row; 0 the thief; cars keep 0
    std::int32_t level = 0;           // read by no code
    bool needRay = false;             // looking for a shop
    bool isBeUse = false;             // set when initialised; read by no code
    Ref<Node> endTransform;           // the street end this walker leaves at
    Ref<Node> toTrans;                // current destination: a plot or the street end
    Ref<GroundItem> toGround;         // the chosen shop's plot
private:
    std::int32_t curGroundId = -1;    // uuid of the chosen building when chosen
    float rayTime = 0.05f;            // seconds to the next shop search
    float rayTimeMax = 0.05f;
    float eattingTime = 4.0f;         // seconds left inside the shop
    float rayLength = 2.5f;           // reach of the sideways search, units
    float closest = 1e30f;            // nearest it came to toTrans since heading there
    float stalled = 0.0f;             // seconds since it last came closer
public:
    std::int64_t consumerSurplus = 0; // budget left
    std::int64_t consumerPower = 0;   // budget at the start
    int clickTimes = 0;               // taps received (thieves)
    std::vector<std::int32_t> uuidList;  // shops visited, never entered again
    Ref<NavMeshAgent> navmeshAgent;
    Ref<Animator> ani;                // the thief's controller (its first child)
private:
    Ref<MeshRenderer> render;
public:
    float away = 0.0f;                // distance to toTrans
    bool isCarPeople = false;
    bool isThief = false;
    bool isBeThief = false;
    bool isEating = false;
private:
    float speedStart = 1.0f;
public:
    Ref<HPController> hp;
private:
    glm::vec3 hpPos{0.0f};
    glm::vec3 tinkerUp{0.0f, 1.0f, 0.0f};
public:
    bool isCar = false;
    int carSound = 0;
    Ref<SoundController> carSoundController;  // the car's own sound, handed over when it leaves
    int thiefCondition = 0;           // 0 prowling, 1 chasing, 2 robbing, 3 fleeing
    float thiefingTime = 3.0f;
    float thiefTime = 10.0f;
    Ref<PeopleController> thiefTarget;
    // Payments received from this walker (a customer that paid at least once counts as served).
    int payments = 0;

    PeopleController() = default;
    PeopleController(const PeopleController&) = default;
    void OnCloned(const CloneMap& map) override;

    void Update(float dt) override;
    void OnDestroy() override;

    void PeopleInit(int _id);
    bool UpdateRay(const RaycastHit& hit);
    void UpdateInfo();
    void UpdateHPPos();
    void SetHPActive(bool active);
    void SetAnim(int state);
    void ToEnd();
    void CarInit(int _carSound);
    void ThiefControllerUpdate(float dt);
    void BtnThief(int state);
    void ClickThief();
    bool caught = false;  // the thief was caught once (later catches pay and say nothing)
    // Sends the walker to `target` through its agent.
    void GoTo(Node* target);

    // Customers that paid at least once over the run (a headless report figure).
    static inline long long servedCount = 0;

    // Search tick (seconds) and the reaches: at the shop within 0.3 units, at the end within 1.
    static constexpr float kShopReach = 0.3f;
    static constexpr float kEndReach = 1.0f;
    // A walker that has come no closer (by kProgressStep) to its shop or end for this long gives
    // up: it frees its place at the shop and walks on, or leaves the street where it stands.
    static constexpr float kGiveUpSeconds = 15.0f;
    static constexpr float kProgressStep = 0.1f;

private:
    void LookForShop(float dt);
    void VisitShop(float dt);
    void EnterShop(GroundItem& plot);
    void LeaveShop(GroundItem& plot);
    void Pay(GroundItem& plot);
    void HeadForEnd();
    void GiveUpShop(GroundItem& plot);
    void TrackProgress(float dt);
    void ResetAgent();
    void ThiefSetup();
    // Off the street without his catch marks.
    void Flee();
    // A counted tap's answer: the thief jumps and shrinks back.
    void PunchOnTap();
    void FindVictim();
    void StartFirstRobbery();
    void StartRobbery();
    void FinishRobbery();
    void SetThiefAnim(int value);
    void LeaveAfterCatch();
    static float FlatDistance(const glm::vec3& a, const glm::vec3& b);
};

}  // namespace wm
