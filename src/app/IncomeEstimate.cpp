// IncomeEstimate: customers by role, shops by earning and throughput.
#include "app/IncomeEstimate.h"

#include <algorithm>
#include <cmath>

#include "config/ProtobufMsg.h"
#include "player/GameData.h"
#include "street/PlanMgr.h"

namespace wm {

namespace {
// Turns the running game into figures that street plans can be compared by. OfGame takes a
// snapshot of the customers, their arrival rate and the payment multiplier. PerSecond then prices
// a list of shops against that snapshot, asking GameData again only for each shop's capacity,
// service time and cost. A snapshot cut short has zero arrivals, which PerSecond answers with 0.
constexpr float kMorePeople = 1.3f;  // the more-people boost's burst factor
}  // namespace

IncomeEstimate IncomeEstimate::OfGame() {
    IncomeEstimate estimate;
    const ProtobufMsg* t = ProtobufMsg::Instance;
    const GameData* data = GameData::Instance;
    const PlanMgr* plan = PlanMgr::Instance;
    // The interval divides the burst size below, so zero or less ends here with the empty
    // estimate.
    if (!t || !data || !plan || plan->generateIntervalMax <= 0.0f) return estimate;
    // A burst draws from the roles owned, by weight.
    const std::vector<int> owned = PlanMgr::OwnedRoles();
    double weights = 0.0;
    for (int r : owned) weights += double(t->person.items(r).weight());
    if (weights <= 0.0) return estimate;
    for (int r : owned) {
        const auto& row = t->person.items(r);
        // A role without weight adds nothing to the sum above, so its share would be 0.
        if (row.weight() <= 0) continue;
        estimate.customers.push_back({double(row.weight()) / weights, double(data->GetRoleBasePower(r)), row.store()});
    }
    // The boosted burst is cut to whole people: 7 becomes 9.1 and counts as 9.
    const float burst = PlanMgr::isMorePeople ? std::trunc(float(data->GetPeopleNum()) * kMorePeople)
                                              : float(data->GetPeopleNum());
    estimate.arrivals = double(burst) / double(plan->generateIntervalMax);
    // The bonuses add up rather than multiply: an earning of 1 with both purchases gives 2.2.
    estimate.multiplier =
        double(plan->earning) + (data->buyTimePackage == 1.0f ? 0.2 : 0.0) + (data->buyDouble ? 1.0 : 0.0);
    return estimate;
}

double IncomeEstimate::PerSecond(const std::vector<ShopPlan>& shops) const {
    const GameData* data = GameData::Instance;
    if (!data || arrivals <= 0.0) return 0.0;
    // Each shop pays its earning to the share of passers-by it has room for.
    struct Stop {
        double earning;
        int kind;
    };
    std::vector<Stop> stops;
    for (const ShopPlan& s : shops) {
        // A plan left at kind -1 holds no shop and has no HOUSE row to look up.
        if (s.kind < 0) continue;
        const double seats = std::floor(double(data->GetHouseCapacity(s.kind, s.pro0)));
        const double service = double(data->GetHouseTime(s.kind, s.pro2));
        // 4 seats at 2 s each serve 2 customers a second; with 5 arriving, the share is 0.4. A
        // service time of zero or less counts as serving everyone.
        const double served = service > 0.0 ? std::min(1.0, seats / service / arrivals) : 1.0;
        stops.push_back({served * double(data->GetHouseCost(s.kind, s.pro1)), s.kind});
    }
    double perCustomer = 0.0;
    for (const Customer& c : customers) {
        double spent = 0.0;
        for (const Stop& stop : stops) spent += stop.earning * (multiplier + (stop.kind == c.favourite ? 1.0 : 0.0));
        // The budget caps the whole walk, not each shop: 130 spent on a budget of 100 counts as
        // 100.
        perCustomer += c.share * std::min(c.budget, spent);
    }
    return arrivals * perCustomer;
}

}  // namespace wm
