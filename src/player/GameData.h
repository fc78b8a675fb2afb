// GameData: the player's persistent progress in memory, its saved keys, and the economy formulas.
//
// Every value is written to the saved state at the moment it changes; money changed through
// MoneyNotSave reaches the store with the next periodic save (at most one second later).
// Operations are split by concern: GameData.cpp (loading, counters, roles, versions),
// GameDataMoney.cpp (money and the periodic save), GameDataGround.cpp (plots),
// GameDataPlaying.cpp (walkers across restarts), GameDataEconomy.cpp (formulas, levels, locks).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "core/Singleton.h"
#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "player/GroundRecord.h"
#include "player/MoneySource.h"
#include "player/MoneyType.h"

namespace wm {

// One change of a currency: its kind, the balance before and after, and why it changed.
struct MoneyChange {
    int type = 0;
    std::int64_t before = 0;
    std::int64_t after = 0;
    MoneySource source = MoneySource::Developer;
};

// A customer on the street as the save keeps it: role id (0 = a car or an empty place, not kept)
// and position.
struct PlayingWalker {
    std::int32_t id = 0;
    glm::vec3 position{0.0f};
};

class GameData : public Component, public Singleton<GameData> {
    WM_COMPONENT(GameData)
public:
    static constexpr std::string_view levelKey = "levelKey";
    static constexpr std::string_view expKey = "expKey";
    // Saved slots of roles, achievements, building kinds and walkers.
    static constexpr int kRoleSlots = 30;
    static constexpr int kPlotSlots = 30;  // plot positions the save holds ("groundKey" 0..29)
    static constexpr int kAchieveSlots = 100;
    static constexpr int kBuildingSlots = 30;
    static constexpr int kPlayingSlots = 30;
    // Highest reform level and upgrade count a saved plot may hold.
    static constexpr int kMaxBuildingLevel = 9;
    static constexpr int kMaxPro = 10;

    std::array<std::int64_t, kMoneyTypeCount> money{};        // current amount of each MoneyType
    std::array<std::int64_t, kMoneyTypeCount> moneyReally{};  // lifetime gains of each kind
    std::vector<std::int32_t> roles;          // owned role ids (PERSON rows)
    std::int32_t roleType = 0;                // customer-count tier (GUESTNUM row)
    std::vector<std::int32_t> listLevelUp;    // levels reached, not yet shown by the level-up screen
    std::vector<std::int32_t> achieveList;    // state of achievement id 0..99, list position = id
    std::vector<std::int32_t> buildingsBuild; // building ids built at least once
    std::int32_t level = 0;                   // 0-based; the player sees level + 1
    std::int32_t exp = 0;                     // experience inside the current level
    std::int32_t logindays = 0;
    std::int32_t thiefNum = 0;
    std::int32_t uuid = 0;                    // serial number of the next building placed
    std::int32_t haveGround = 0;              // plots bought so far; SITE row of the next one
    std::int32_t saleDay = 0;
    std::int32_t openLevel = 0;               // settings switch: level display
    std::int32_t openHP = 0;                  // settings switch: budget bars
    std::int32_t batterySaver = 0;            // settings switch: 1 draws 30 frames a second, not 60
    bool loginSpace = false;                  // this start is the first of a new day
    bool buyDouble = false;                   // the first-purchase pack was bought
    std::int32_t watchTimes = 0;              // rewarded videos watched today
    std::int32_t watchGetCount = 0;           // video achievement claims today
    float buyTimePackage = 0.0f;              // 1 once the time package was bought
    std::int32_t curScene = 0;                // current city (NEWCITY row)
    float saveTime = 1.0f;                    // seconds until the next periodic save
    float saveTimeMax = 1.0f;                 // period of the periodic save, seconds

    // --- change notices. The player state names no screen and no street part: they listen here.
    // Each fires once the change is in the fields and the saved state; listeners run in the order
    // they connected, which is the order the game refreshes in (scene/ModelLinks.cpp connects them).
    //
    // A currency was saved (SaveMoney, and each currency at the periodic save with no change).
    Signal<const MoneyChange&> moneySaved;
    // Any change of a currency, saved at once or not (MoneyNotSave): for tallies, not repaints.
    Signal<const MoneyChange&> moneyChanged;
    // The periodic save wrote one currency (three times per period, each after its moneySaved).
    Signal<> periodicSaved;
    // A level was reached (0-based `level`), before its role is granted.
    Signal<std::int32_t> levelGained;
    // GetExp wrote level and experience (after every levelGained of that call).
    Signal<> experienceChanged;
    // A level granted a role the player did not have yet.
    Signal<std::int32_t> roleGranted;
    // An achievement's state was saved: id, state.
    Signal<std::int32_t, std::int32_t> achievementSaved;
    // The count of videos watched today was saved.
    Signal<std::int32_t> watchTimesSaved;
    // A plot was saved.
    Signal<const GroundRecord&> groundSaved;
    // UpdateGround put `plot` on offer; `closedBefore` plots were still unopened before it.
    Signal<GroundRecord&, int> groundOffered;
    // GetPlaying found a saved customer for the street to bring back.
    Signal<const PlayingWalker&> walkerRestored;

    // --- what the player state reads of the street, set by the scene's assembly
    // The street's plots in street order, as their saved part (UpdateGround looks for the next).
    std::function<std::vector<GroundRecord*>()> streetGrounds;
    // The street's customers by list position (SavePlaying keeps the first kPlayingSlots).
    std::function<std::vector<PlayingWalker>()> streetWalkers;

    GameData() = default;
    GameData(const GameData&) = default;

    // Stores Instance and loads the saved state (Init).
    void Awake() override;
    // The periodic save: every saveTimeMax seconds of game time, all three currencies are saved
    // and announced (moneySaved, then periodicSaved, for each currency).
    void Update(float dt) override;
    // Money changed without saving this frame is written at the frame's end (no refreshes), so
    // the frame's commit holds it and a killed process loses at most the unfinished frame.
    void LateUpdate(float dt) override;
    // Money changed without saving is written before the app goes away, so leaving never loses
    // the last second of street income.
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    // Loads every value from the store (through SaveRecords, so each is held to its declared
    // range) and applies the once-a-day reset of the watch counters.
    void Init();
    // A deleted "haveGround" would price the next plot from SITE row 0: it is counted again from
    // the saved plot states, with a warning.
    void CheckGroundCount();

    // --- money (the only way the game changes money; each change names its MoneySource). A type outside the three is
    // refused with a warning (reads give 0). Amounts saturate at the largest signed 64-bit value and never go below 0.
    std::int64_t GetMoney(int type) const;
    std::int64_t GetMoneyReally(int type) const;
    bool GetMoneyEnough(int type, std::int64_t need) const;
    // Adds `number` (negative to spend), saves at once and announces it through moneySaved.
    void SaveMoney(int type, std::int64_t number, MoneySource source);
    // Adds `number` without a moneySaved notice; the store gets it at the end of the frame and the
    // screens refresh with the next periodic save.
    void MoneyNotSave(int type, std::int64_t number, MoneySource source);

    // --- saved counters and flags (each writes its key at once)
    void SaveGroundNum();
    void Saveuuid();
    void SaveSaleDay();
    void SaveThiefNum();
    void SaveOpenLevel(std::int32_t value);
    void SaveOpenHP(std::int32_t value);
    // Saves the battery-saver switch and asks the window for its frame rate at once.
    void SaveBatterySaver(std::int32_t value);
    // Frames a second the window should aim for: 30 with the battery saver, else 60.
    int FrameRate() const { return batterySaver == 1 ? kSaverFrameRate : kFrameRate; }
    static constexpr int kFrameRate = 60;
    static constexpr int kSaverFrameRate = 30;
    // Writes watchTimes; at exactly 5, 10 and 15 videos it also reports "5ads", "10ads", "15ads".
    void SaveWatchTimes();
    void SaveWatchGetCount();
    void ChangeScene(std::int32_t scene);
    void SaveRole(std::int32_t id);
    std::int32_t GetRole(std::int32_t id) const;
    // An id outside 0..99 is refused with a warning (the list has 100 entries).
    void SaveAchieve(std::int32_t id, std::int32_t condition);
    std::int32_t GetAchieve(std::int32_t id) const;
    void SaveBuildingsBuild(std::int32_t id);
    std::int32_t GetBuildingsBuild(std::int32_t id) const;

    // --- plots
    // Writes the seven saved fields of `item` under "groundKey" + its index.
    void SaveGround(const GroundRecord& item);
    // Reads plot `groundIndex` into `item`. Levels outside 0..9 and upgrades outside 0..10 are
    // clamped and the clamped value is written back.
    void GetGround(GroundRecord& item, std::int32_t groundIndex);
    // Puts the first unopened plot of the street on offer (after a land purchase) and announces it
    // through groundOffered.
    void UpdateGround();

    // --- walkers across restarts (pause and quit save them, the street's start restores them)
    void SavePlaying();
    void GetPlaying();
    void SetVector3(std::string_view key, const glm::vec3& v);
    glm::vec3 GetVector3(std::string_view key) const;

    // --- versions of data
    // Brings a customer-count tier beyond the table back to its last row.
    void UpdateVersion();
    // Grants the role of the current level and announces it through roleGranted.
    void UpdateGiveRole();

    // --- economy formulas (single precision, in this order of operations; a row outside its
    // table gives a warning and 0). `pro` is the count of upgrades of that kind already bought.
    float GetHouseCapacity(std::int32_t buildingId, std::int32_t pro) const;
    std::int32_t GetMaxCap(std::int32_t buildingId) const;
    std::int64_t GetHouseCapacityGold(std::int32_t buildingId, std::int32_t pro) const;
    std::int64_t GetHouseCost(std::int32_t buildingId, std::int32_t pro) const;
    std::int64_t GetHouseCostGold(std::int32_t buildingId, std::int32_t pro) const;
    // Service time in seconds; no lower bound, the table keeps it positive.
    float GetHouseTime(std::int32_t buildingId, std::int32_t pro) const;
    std::int64_t GetHouseTimeGold(std::int32_t buildingId, std::int32_t pro) const;
    std::int64_t GetHouseReformGold(std::int32_t buildingId, std::int32_t buildingLevel) const;
    // Spending budget of a new customer of role `id` at the current level.
    std::int64_t GetRoleBasePower(std::int32_t id) const;
    // Customers per wave: 1 + the extra customers of every tier below roleType.
    std::int32_t GetPeopleNum() const;
    std::int64_t GetWatchDiamond() const;
    std::int32_t GetThisNeedExp() const;
    std::int32_t GetNextNeedExp() const;
    // Adds experience and raises the level as often as it suffices (the level-up rule).
    void GetExp(std::int32_t getExp);
    // 0..1 share of the current level's experience; 1 past the table.
    float GetExpProgress() const;
    // "exp/need", or "--/--" past the table.
    std::string GetExpPorgressString() const;
    // True while the feature `id` (0..10, LEVELOPEN row 0) is still closed at the shown level.
    bool Lock(std::int32_t id) const;
    // The tip of a locked button: the opening level, then text 169 without its first "_".
    std::string LockString(std::int32_t id) const;

private:
    // Shown level at which feature `id` opens; 0 (always open) for an unknown id.
    std::int32_t LockLevel(std::int32_t id) const;
    bool ValidType(int type, std::string_view operation) const;
    // The saturating add of both operations, never below 0.
    void AddMoney(int type, std::int64_t number);
    void WriteMoney(int type);
    // Currencies changed by MoneyNotSave and not written yet, one bit per MoneyType.
    unsigned unwrittenMoney_ = 0;
    void OnLevelGained();
    static std::int64_t ReadMoneyText(std::string_view key);
    // prefix + n + suffix, the form of every numbered key ("Role3", "groundKey2pro0").
    static std::string NumberedKey(std::string_view prefix, std::int32_t n, std::string_view suffix = {});
};

}  // namespace wm
