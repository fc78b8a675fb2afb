// PlanMgr: the street manager: plots, walkers, bursts, the street end and the timed events.
//
// Operations are split by concern over a few sources: PlanMgr.cpp (start-up, frame loop, bursts,
// walkers, pause and quit), PlanMgrBuildings.cpp (plots and buildings), PlanMgrTouch.cpp (taps,
// drags and the exchange of move mode), StreetGarbage (garbage), PlanMgrWalkers.cpp (the health bar setting),
// PlanMgrCars.cpp (cars and car people), PlanMgrIncome.cpp (income
// labels, effects, income per second), PlanMgrEvents.cpp (more people, shows, fireflies, idle hint),
// PlanMgrSales.cpp (sale offers and the all-shop double), PlanMgrBuffs.cpp (earning and buffs).
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/Singleton.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "street/GroundItem.h"
#include "street/StreetGarbage.h"
#include "street/TimedBoost.h"

namespace wm {

class CameraController;
class Canvas;
class FPS;
class GroundItem;
class PeopleController;
class SoundController;

class PlanMgr : public Component, public Singleton<PlanMgr> {
    WM_COMPONENT(PlanMgr)
public:
    static constexpr int kReformSteps = 10;  // prices per building type: level k -> k + 1

    // --- shared for the whole process
    static inline bool personSwitch = true;               // customer bursts run
    static inline bool generateStart = false;             // a burst is pending this frame
    static inline bool generateThiefStart = true;         // false while the first thief is shown
    static inline int buildingMax = 9;                    // highest reform level and model number
    static inline bool isSuperDancing = false;
    static inline bool allDouble = false;
    static constexpr float dbTime = 120.0f;               // seconds of the all-shop double
    static inline bool isMorePeople = false;
    static inline int offLineCanGet = 120;                // seconds away before offline income opens

    // --- scene references (the scene assembly sets them; the code reads them) and state,
    // in declaration order
    Ref<Node> groundItem;                             // plot template (carries a GroundItem)
    std::vector<Ref<GroundItem>> grounds;             // every plot, in plot index order
    std::map<int, std::vector<Ref<GroundItem>>> groundType;  // building id -> plots carrying it
    std::vector<Ref<PeopleController>> peoplesController;    // customers, car people, cars
    std::vector<Ref<PeopleController>> thiefController;      // thieves
    std::vector<Ref<Node>> peoples;                   // walker templates by PERSON row; 0 the thief
    StreetGarbage garbage;                            // garbage templates, what lies on the street
    Ref<GroundItem> isMovingGround;                   // plot grabbed by the current press
    std::vector<Ref<Node>> super;                     // shown during the superstar show
    std::vector<Ref<Node>> cars;                      // [0] the money car, [1] the black car
    std::vector<Ref<Node>> showHidden;                // hidden during the superstar show
    int gameMission = 0;                              // entry of BuildValue limiting each type
    Ref<Node> startTransform;                         // first start point of customers
    Ref<Node> startTransform2;                        // second start point
    Ref<Node> endTransform;                           // the current street end
    Ref<Node> hpItem;                                 // health bar template
    Ref<Node> levelItem;                              // plot overlay template
    Ref<Node> uiBuildingLock;                         // locked-plot overlay template
    Ref<Node> incomeItem;                             // income label template
    Ref<Node> effectNode;                             // default parent of effects
    Ref<Node> hpNode;                                 // parent of health bars
    Ref<Node> levelNote;                              // parent of overlays and income labels
    Ref<Node> peopleNode;                             // parent of walkers
    Ref<Node> carPeople;                              // the car-people vehicle
    Ref<CameraController> playerCamera;               // the street camera
    Ref<Canvas> uiCanvas;                             // overlay canvas
    Ref<FPS> fps;                                   // gates pooled gold effects
    Ref<Node> effectGold;
    Ref<Node> effectBuildingChanged;
    Ref<Node> effectBuildingLevelUp;
    Ref<Node> effectBuildingChangedFireworks;
    Ref<Node> effectUIBuildingLevelUp;
    Ref<Node> effectLampyridae;
    Ref<Node> effectClick;
    std::vector<Ref<Node>> lampyridaeList;            // fireflies on the street
    std::vector<std::string> walkTex;                 // baked walk textures, index = role id - 1
    std::vector<std::string> idleTex;                 // baked idle textures, index = role id - 1
private:
    int levelUpNum = 3;                               // affordable reform steps marked at most
public:
    float generateInterval = 4.0f;                    // seconds to the next burst
    float generateIntervalMax = 4.0f;                 // burst period, seconds
    int generateNum = 0;                              // size of the last burst
    float generateThief = 30.0f;                      // seconds to the next thief
    float generateThiefMax = 30.0f;
    bool moveSwitch = false;                          // building move mode
    Ref<Node> moveTarget;                             // marks the plot a carried shop would land on
    float generateDoubleTime = 20.0f;                 // sale offer period
    float generateDoubleTimeMax = 20.0f;
    float doubleTempTime = 10.0f;                     // lifetime of a sale offer
    float doubleTempTimeMax = 10.0f;
    int saleState = 1;  // sale offer state
    // The three timed boosts; each switches its flag above on and off.
    TimedBoost allDoubleBoost{dbTime, allDouble};
    TimedBoost morePeopleBoost{300.0f, isMorePeople};
    TimedBoost superShowBoost{60.0f, isSuperDancing};
    // Where the car-people vehicle starts its drives (its local position), once it has driven;
    // the engine sound that follows it while it drives.
    bool carPeopleHomeKept = false;
    glm::vec3 carPeopleHome{0.0f};
    Ref<SoundController> carPeopleEngine;

public:
    bool noOperation = false;                         // the idle-hint timer is armed
    float noOperationTime = 0.0f;
    float noOperationTimeMax = 8.0f;
private:
    glm::vec3 startPos{0.0f};                         // pointer at the press, pixels
    float maxLineAction = 0.0f;                       // pointer travel press -> release, pixels
    float line = 20.0f;                               // largest travel that is still a tap, pixels
public:
    std::vector<Ref<Node>> growPos;                   // plot positions; index = plot index
    std::vector<Ref<Node>> endPosList;                // the four street ends
    float earning = 1.0f;                             // base earning multiplier
    std::vector<float> buffTime;                      // seconds left of each timed buff
    std::vector<float> buff;                          // size of each timed buff
private:
    float interval = 1.5f;                            // tick of the timed buffs, seconds
    float intervalMax = 1.5f;
public:
    std::vector<std::vector<std::int32_t>> reform;    // per HOUSE row: model number by reform level
    std::vector<std::array<std::int64_t, kReformSteps>> reformGoldStatic;  // per HOUSE row

    PlanMgr() = default;
    PlanMgr(const PlanMgr&) = default;

    // --- lifecycle
    void Awake() override;
    void Start() override;  // runs Init
    void Update(float dt) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    // --- start-up, bursts, walkers, street end (PlanMgr.cpp)
    void Init();
    void DataInit();
    void Generate(float dt);
    // startPos: 0 startTransform, 1 startTransform2, other values keep the template's position.
    PeopleController* GeneratePerson(int peopleId, int startPos);
    PeopleController* GeneratePerson(int peopleId, const glm::vec3& pos, bool isCarPeople);
    // Takes the walker out of its list and destroys it at once.
    void RemovePeople(PeopleController* p);
    virtual void UpdateEndPos();
    void ResetScene(int scene);
    // Pause and quit store the same five things; resume may offer the offline income.
    void SaveOnLeave();
    void OnResume();
    // Plots whose state is not 0 (for sale or owned).
    int OpenedGroundCount() const;
    // Plot `index`, or null when the street has no such plot.
    GroundItem* Ground(int index) const;
    // A plot the player bought becomes theirs (state 2) and shows so; the buyer saves it.
    void OwnGround(GroundItem& plot);

    // --- plots and buildings (PlanMgrBuildings.cpp)
    void GenerateBuilding(GroundItem& item, bool isLoading);
    void GenerateUIBuilding(GroundItem& item);
    virtual void GenerateUILock(GroundItem& item);
    virtual void UpdateLockUI();
    void UpdateGroundType();
    void CleanBuilding(GroundItem& item);
    int GetBuildingTypeNum(int type) const;
    int GetBuildingTypeAllNum() const;
    bool canBuild(int buildingId) const;
    void UpdateGuest(GroundItem& item);
    void UpdateOpenLevel();
    virtual void UpdateCanLevelUp();
    int GetCanLevelNum(const GroundItem& item) const;
    void UpdateLevelShow();
    void RandomCanLevelShow();
    void ClickHidden(GroundItem& item);
    void UpdateMoveState(bool reset);
    virtual void UpdateWoodEffect();
    // "Building/<id>/<model>" of the item's reform level, falling back to model 0.
    std::string BuildingModelPath(const GroundItem& item) const;

    // --- touch (PlanMgrTouch.cpp)
    void TouchStart();
    void Touching();
    void TouchEnd();
    // True when a UI element lies under the primary pointer.
    static bool IsPointerOverUI();
    // Move mode: the grabbed plot a and the target plot b trade their buildings.
    void ExchangeBuilding(GroundItem& a, GroundItem& b);

    // --- cars, car people, garbage, labels and effects (PlanMgrWalkers, Cars, Garbage, Income.cpp)
    void MoneyCar();
    void MoneyBlackCar();
    // The vehicle shows and drives in from where the scene placed it, with its engine running,
    // unloads, drives on and is put away; every drive starts from that place again.
    void PeopleDriveCar();
    // Role ids owned that the PERSON table has, ascending: who walks the street.
    static std::vector<int> OwnedRoles();
    void GenerateCarPeople(const glm::vec3& p);
    void UpdateGuestCarPeople(int peopleNum);
    void UpdateHPActive();
    void GarbageUpdate(float dt) { garbage.Update(*this, dt); }
    void GenerateGarbage() { garbage.Generate(*this); }
    void RemoveGarbage(Node* o) { garbage.Remove(*this, o); }
    void GenerateIncome(Node* t, std::int64_t incomeNumber, bool isDouble, bool follow);
    void GenerateIncome(const glm::vec3& pos, std::int64_t incomeNumber, bool isDouble);
    Node* GenerateEffect(const Node* _effect, const glm::vec3& _pos, Node* _parent, float scale);
    std::int64_t UpdateGetSecond();

    // --- boosts and timed events (PlanMgrEvents.cpp)
    float GetEarning() const;
    void AddBuff(float num);
    void MultipleUpdate(float dt);
    void SaveBuff();
    void LoadBuff();
    void GenerateDouble(float dt);
    void DoubleSale(bool effect);
    void DoubleUpdate(float dt);
    void SaveAllDouble();
    void LoadAllDouble();
    void MorePeople();
    void MorePeopleUpdate(float dt);
    void SuperShow();
    void SuperDancingUpdate(float dt);
    void WatchedCallBack(int type);
    void GenerateLampyridae();
    void RemoveLampyridae();
    void OperateInit();
    void OperateUpdate(float dt);

    // --- the first-run guide chain and feature introductions, which the screens run (StreetGuide)
    // Step 0 of the first-run chain; each step's tap opens the next.
    void StartGuideChain();
    void GuideFirstLevel();
    virtual void UpdateGuideWhileCloseUI();

    // The gesture state of the touch handlers, for the scripted runner and tests.
    float lastTouchTravel() const { return maxLineAction; }
    float tapLine() const { return line; }
    int levelUpLimit() const { return levelUpNum; }
    // Seconds run of the all-shop double, the more-people boost and the superstar show, and left
    // on the buff tick, for the HUD and tests.
    float allDoubleElapsed() const { return allDoubleBoost.elapsed(); }
    float morePeopleElapsed() const { return morePeopleBoost.elapsed(); }
    float superDancingElapsed() const { return superShowBoost.elapsed(); }
    float buffTickLeft() const { return interval; }

private:
    void FirstRun(GroundItem& plot0);
    // Start-up: pooled players for the frequent coin sound, the start sound, pooled gold effects.
    void PrepareSounds();
    void PoolEffects();
    // Arms the idle hint unless it already is.
    void ArmIdleHint();
    // Sale offers: put one on a shop, take back the one nobody tapped.
    void PlaceSaleOffer();
    void WithdrawSaleOffer();
    // Clears the boosts that are not saved, so a new street starts without them.
    void ForgetUnsavedBoosts();
    void EndGrab();
    // Marks `plot` as where the carried shop would land; null hides the mark.
    void ShowMoveTarget(const GroundItem* plot);
    // A tap on a plot outside move mode: the screens hear of it and open the build, upgrade or
    // land screen.
    void OpenPlotScreen(GroundItem& plot);
    bool started_ = false;
};

}  // namespace wm
