// PlanMgr: start-up, the frame loop, customer bursts, thieves, walkers, the street end, and what
// pause, resume and quit keep.
#include "street/PlanMgr.h"

#include <algorithm>
#include <cmath>

#include "audio/SoundMgr.h"
#include "config/ProtobufMsg.h"
#include "core/EasyCode.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMeshAgent.h"
#include "player/GameData.h"
#include "player/MoneySource.h"
#include "player/SaveRecord.h"
#include "street/CameraController.h"
#include "street/EffectMgr.h"
#include "street/GameMgr.h"
#include "street/GroundItem.h"
#include "street/PeopleController.h"
#include "street/StreetNotices.h"

namespace wm {

namespace {

// Builds the street once and then runs it frame by frame. Init loads the tables, hooks up touch
// input, creates the plots from their saved records and announces that the street is ready. Update
// then counts down to bursts of customers and to thieves, and steps the timed bonuses. Walkers are
// created through GeneratePerson and kept in two lists, one for role 0 and one for the rest, until
// RemovePeople takes them out. The number of opened plots decides which street end the walkers
// head for, and leaving the game saves the running state.
constexpr int kCoinSound = 11;   // one per paying customer, so it is pooled
constexpr int kStartSound = 1;

// Plots open (for sale or owned) at which the street reaches its next end.
constexpr int kEndThresholds[] = {7, 14, 19};

}  // namespace

void PlanMgr::Awake() { RegisterInstance(this); }

void PlanMgr::Start() { Init(); }

void PlanMgr::OnDestroy() {
    UnregisterInstance(this);
    // The handlers hold this object; they drop themselves once it is gone.
}

void PlanMgr::Init() {
    // A second call would add the touch handlers and the plots again.
    if (started_) return;
    started_ = true;
    PrepareSounds();
    PoolEffects();
    Engine::Get().time.targetFrameRate = GameData::Instance ? GameData::Instance->FrameRate() : GameData::kFrameRate;
    // Fills the reform tables before the plots and their buildings are created.
    DataInit();
    if (auto* data = GameData::Instance) data->UpdateVersion();
    generateInterval = generateIntervalMax;
    GameMgr::TouchStart.Add([this] { TouchStart(); }, this);
    GameMgr::Touching.Add([this] { Touching(); }, this);
    GameMgr::TouchEnd.Add([this] { TouchEnd(); }, this);
    LoadBuff();
    StreetNotices::startingDay.Fire();
    StreetNotices::startingScreens.Fire();

    grounds.clear();
    Scene* scene = node()->scene();
    for (int i = 0; i < int(growPos.size()); ++i) {
        if (!groundItem || !growPos[i]) {
            Log::Error("PlanMgr: plot {} has no template or position; the street stops there", i);
            // Stops rather than skips, so that a plot's place in grounds stays equal to its
            // groundIndex, which Ground relies on.
            break;
        }
        Node* plotNode = scene->Instantiate(*groundItem, node());
        auto* plot = plotNode->GetComponent<GroundItem>();
        if (!plot) plot = plotNode->AddComponent<GroundItem>();
        if (auto* data = GameData::Instance) data->GetGround(*plot, i);
        // Set after the saved record is read, so the index is i whatever the record held.
        plot->groundIndex = i;
        plotNode->SetName("ground" + std::to_string(i));
        plotNode->SetPosition(growPos[i]->position());
        plotNode->SetActive(true);
        grounds.emplace_back(plot);
        // Comes before the state is applied below, so the first plot shows as for sale from its
        // first frame.
        if (i == 0 && SaveRecords::GetInt("FirstGame") == 0) FirstRun(*plot);
        // A negative buildingId means there is nothing built, and the saved state alone decides
        // how the plot looks.
        if (plot->buildingId < 0)
            plot->SetState(plot->groundState);
        else
            GenerateBuilding(*plot, true);
    }

    UpdateLockUI();
    if (playerCamera) playerCamera->UpdateLimit();
    // Needs the finished list of plots, because the end is chosen by how many are open.
    UpdateEndPos();
    ArmIdleHint();
    LoadAllDouble();
    if (auto* data = GameData::Instance) data->GetPlaying();
    StreetNotices::streetReady.Fire();
}

void PlanMgr::PrepareSounds() {
    auto* sound = SoundMgr::Instance;
    if (!sound) return;
    const int pooled[] = {kCoinSound};
    sound->Pool(pooled);
    sound->PlaySound(kStartSound);
}

void PlanMgr::PoolEffects() {
    // Gold coins show at every payment: they replay from a pool instead of new objects.
    if (EffectMgr::Instance && effectGold) EffectMgr::Instance->Pool(effectGold.Get());
}

// Gives a new player the starting money and opens the first plot. The gold is the sum of the first
// HOUSE row's reformgold and needgold and the first SITE row's number, so 100, 200 and 50 would
// give 350. The plot's state is only stored here; Init applies it afterwards.
void PlanMgr::FirstRun(GroundItem& plot0) {
    auto* tables = ProtobufMsg::Instance;
    auto* data = GameData::Instance;
    if (tables && data && tables->house.items_size() > 0 && tables->site.items_size() > 0) {
        const auto& house = tables->house.items(0);
        std::int64_t gold = house.reformgold() + house.needgold() + tables->site.items(0).number();
        data->SaveMoney(Gold, gold, MoneySource::StartingMoney);
        data->SaveMoney(Diamond, 10, MoneySource::StartingMoney);
    } else {
        Log::Error("PlanMgr: first run without HOUSE or SITE rows; no starting money");
    }
    // Sent before the flag is written, so FirstGame still reads 0 at this point.
    StreetNotices::firstGame.Fire();
    SaveRecords::SetInt("FirstGame", 1);
    plot0.groundState = GroundForSale;
    if (data) data->SaveGround(plot0);
    if (SaveRecords::GetInt("GameGuide") == 0) StartGuideChain();
}

void PlanMgr::DataInit() {
    // Both tables are filled in step, one entry per HOUSE row, so the same row index works in
    // each. Clearing them first keeps a repeated call from shifting the indices.
    reform.clear();
    reformGoldStatic.clear();
    auto* tables = ProtobufMsg::Instance;
    if (!tables) return;
    for (const auto& row : tables->house.items()) {
        reform.push_back(EasyCode::GetInts(row.reform(), '_'));
        std::array<std::int64_t, kReformSteps> prices{};
        for (int k = 0; k < kReformSteps; ++k) {
            // Step k costs the base price times the multiplier to the power k: a base of 100 and a
            // multiplier of 1.5 give 100, 150, 225. Float arithmetic keeps about seven significant
            // digits, so large prices are approximate.
            float price = float(row.reformgold()) * std::pow(row.reformmulti(), float(k));
            // Truncation toward zero; a price beyond 64 bits saturates instead of wrapping.
            prices[k] = price >= 9.2e18f ? INT64_MAX : std::int64_t(price);
        }
        reformGoldStatic.push_back(prices);
    }
}

void PlanMgr::Update(float dt) {
    Generate(dt);
    GenerateDouble(dt);
    GarbageUpdate(dt);
    DoubleUpdate(dt);
    MorePeopleUpdate(dt);
    SuperDancingUpdate(dt);
    MultipleUpdate(dt);
    OperateUpdate(dt);
}

// Returns valid PERSON row numbers, sorted and without repeats, so no role has its weight counted
// twice. With ten rows, roles 3, 1, 3 and 99 become 1 and 3. Missing tables or player data give an
// empty list.
std::vector<int> PlanMgr::OwnedRoles() {
    std::vector<int> owned;
    const auto* tables = ProtobufMsg::Instance;
    const GameData* data = GameData::Instance;
    if (!tables || !data) return owned;
    for (int id : data->roles)
        if (id >= 0 && id < tables->person.items_size()) owned.push_back(id);
    std::sort(owned.begin(), owned.end());
    owned.erase(std::unique(owned.begin(), owned.end()), owned.end());
    return owned;
}

// Runs two separate countdowns, one for customer bursts and one for thieves. generateStart is what
// releases a burst, so setting it while personSwitch is on brings one at the next call without
// waiting for the interval, using the last generateNum.
void PlanMgr::Generate(float dt) {
    if (personSwitch) {
        generateInterval -= dt;
        if (generateInterval < 0.0f) {
            generateInterval = generateIntervalMax;
            generateStart = true;
            generateNum = GameData::Instance ? GameData::Instance->GetPeopleNum() : 1;
            // The fraction is dropped, so 4 becomes 5 while 3 or fewer gain nobody.
            if (isMorePeople) generateNum = int(float(generateNum) * 1.3f);
        }
        if (generateStart) {
            generateStart = false;
            // The roles owned walk, by weight: a role bought out of order walks too.
            const std::vector<int> owned = OwnedRoles();
            // Needs no null check: without tables the owned list is empty, and the loops below do
            // not touch the pointer.
            auto* tables = ProtobufMsg::Instance;
            int sum = 0;
            for (int r : owned) sum += tables->person.items(r).weight();
            for (int i = 0; i < generateNum && sum > 0; ++i) {
                // Weighted draw: the first role whose running total exceeds the pick is chosen.
                // With weights 5, 3 and 2 the sum is 10, and a pick of 6 passes over the total 5
                // and stops at 8, the second role.
                int pick = Engine::Get().random.Range(0, sum);
                int total = 0;
                for (int r : owned) {
                    total += tables->person.items(r).weight();
                    if (total > pick) {
                        // Alternates between the two ends, so a burst enters from both sides.
                        GeneratePerson(r, i % 2);
                        break;
                    }
                }
            }
        }
    }
    // While the thief tutorial holds this flag down the countdown keeps its value, and no further
    // thief appears.
    if (generateThiefStart) {
        generateThief -= dt;
        if (generateThief < 0.0f) {
            // Restarted even when thieves are still locked, so unlocking them does not release one
            // at once.
            generateThief = generateThiefMax;
            if (GameData::Instance && !GameData::Instance->Lock(4)) GeneratePerson(0, 0);
        }
    }
}

// Start 0 or 1 picks one of the two street entrances. For other values, or when that entrance is
// not set, the walker starts at its template's own position.
PeopleController* PlanMgr::GeneratePerson(int peopleId, int startPos) {
    glm::vec3 pos{0.0f};
    bool keep = true;
    if (startPos == 0 && startTransform) pos = startTransform->position(), keep = false;
    if (startPos == 1 && startTransform2) pos = startTransform2->position(), keep = false;
    if (keep && peopleId >= 0 && peopleId < int(peoples.size()) && peoples[peopleId])
        pos = peoples[peopleId]->localPosition();
    return GeneratePerson(peopleId, pos, false);
}

// Creates a walker at a world position and returns it, or null when the role has no template, so
// callers must check the result.
PeopleController* PlanMgr::GeneratePerson(int peopleId, const glm::vec3& pos, bool isCarPeople) {
    if (peopleId < 0 || peopleId >= int(peoples.size()) || !peoples[peopleId]) {
        Log::Warning("GeneratePerson: no walker template for role {} ({} templates)", peopleId, peoples.size());
        return nullptr;
    }
    Node* parent = peopleNode ? peopleNode.Get() : node();
    // Placed before it joins the scene, so its navigation agent starts where it stands.
    std::unique_ptr<Node> copy = CloneTree(*peoples[peopleId]);
    // The world position is turned into the parent's space: under an unrotated, unscaled parent at
    // x 10, a walker meant for x 12 gets local x 2.
    copy->SetLocalPosition(glm::inverse(parent->localToWorld()) * glm::vec4(pos, 1.0f));
    copy->SetEulerAngles({0.0f, -90.0f, 0.0f});
    Node* walker = parent->AddChild(std::move(copy));
    auto* people = walker->GetComponent<PeopleController>();
    if (!people) people = walker->AddComponent<PeopleController>();
    // Set before PeopleInit, so the walker already knows it came by car while it is being set up.
    people->isCarPeople = isCarPeople;
    people->PeopleInit(peopleId);
    (peopleId == 0 ? thiefController : peoplesController).emplace_back(people);
    return people;
}

// Sweeps both lists, dropping dead references along with the walker. Do not call it from inside a
// loop over either list, since erasing invalidates the loop's iterators.
void PlanMgr::RemovePeople(PeopleController* p) {
    if (!p) return;
    for (auto* list : {&peoplesController, &thiefController})
        std::erase_if(*list, [p](const Ref<PeopleController>& r) { return !r || r.Get() == p; });
    // Gone from the street at once; the object itself goes at the end of the frame.
    p->node()->SetActive(false);
    Engine::Get().Destroy(p->node());
}

int PlanMgr::OpenedGroundCount() const {
    int n = 0;
    for (const auto& g : grounds)
        if (g && g->groundState != GroundClosed) ++n;
    return n;
}

void PlanMgr::StartGuideChain() { StreetNotices::guideChainDue.Fire(*this); }
void PlanMgr::GuideFirstLevel() { StreetNotices::firstLevelGuideDue.Fire(*this); }
void PlanMgr::UpdateGuideWhileCloseUI() { StreetNotices::screensClosedGuideDue.Fire(*this); }

// Returns null for an index outside the list, so callers can probe neighbouring plots without
// checking bounds, but must test the result.
GroundItem* PlanMgr::Ground(int index) const {
    if (index < 0 || index >= int(grounds.size())) return nullptr;
    return grounds[std::size_t(index)].Get();
}

void PlanMgr::OwnGround(GroundItem& plot) { plot.SetState(GroundOwned); }

// Chooses the street end from the number of opened plots: up to 7 gives the first, 8 to 14 the
// second, 15 to 19 the third and 20 or more the last. Fewer than four ends would make the lookups
// run past the list, so it stops early.
void PlanMgr::UpdateEndPos() {
    if (endPosList.size() < 4) {
        Log::Error("PlanMgr: the street needs four ends, has {}", endPosList.size());
        return;
    }
    const int n = OpenedGroundCount();
    int end = 3;
    for (int i = 0; i < 3; ++i)
        if (n <= kEndThresholds[i]) {
            end = i;
            break;
        }
    endTransform = endPosList[end];
    for (auto& walker : peoplesController) {
        if (!walker) continue;
        Node* to = walker->toTrans.Get();
        // Redirects walkers already on their way to one of the first three ends. Those heading for
        // a plot keep their destination, and the last end is never outgrown.
        if (to && (to == endPosList[0].Get() || to == endPosList[1].Get() || to == endPosList[2].Get())) {
            walker->toTrans = endTransform;
            walker->endTransform = endTransform;
            walker->GoTo(endTransform.Get());
        }
    }
}

void PlanMgr::ResetScene(int scene) {
    if (auto* data = GameData::Instance) data->ChangeScene(scene);
}

// Runs on pause and on quit, so it may run twice in a row when one follows the other.
void PlanMgr::SaveOnLeave() {
    EasyCode::OfflineTime();
    if (auto* data = GameData::Instance) data->SavePlaying();
    StreetNotices::leaving.Fire();
    SaveBuff();
    SaveAllDouble();
}

void PlanMgr::OnApplicationPause(bool paused) {
    if (paused)
        SaveOnLeave();
    else
        OnResume();
}

// Saves here too, because a quit is not necessarily preceded by a pause.
void PlanMgr::OnApplicationQuit() { SaveOnLeave(); }

void PlanMgr::OnResume() {
    // The screens offer the offline income when the time away is long enough.
    if (EasyCode::OnlineTimeString().empty()) return;
    StreetNotices::resumed.Fire();
}


}  // namespace wm
