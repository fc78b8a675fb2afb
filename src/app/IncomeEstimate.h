// IncomeEstimate: the greedy player's guess at the street's gold a second, from the tables and the
// player state alone. Customers arrive in bursts, each of a role drawn by weight; a customer spends
// at every shop it passes until its budget is gone, paying one multiple more at its favourite
// kind; a shop serves at most as many customers a second as its seats and service time allow.
#pragma once

#include <vector>

namespace wm {

// One shop as the estimate sees it: a HOUSE row and its three upgrade counts.
struct ShopPlan {
    int kind = -1;
    int pro0 = 0;  // capacity level
    int pro1 = 0;  // consumption level
    int pro2 = 0;  // speed level
};

class IncomeEstimate {
public:
    struct Customer {
        double share = 0.0;   // part of all arrivals, 0..1
        double budget = 0.0;  // gold it can spend
        int favourite = -1;   // HOUSE row where it pays one multiple more
    };

    std::vector<Customer> customers;
    double arrivals = 0.0;    // customers a second
    double multiplier = 1.0;  // earning multiplier of a payment

    // The customers of the running game: owned roles and their weights, the level, the burst size
    // and period, the earning multiplier. Empty when the tables or the state are missing.
    static IncomeEstimate OfGame();

    // Gold a second that `shops` would earn from these customers.
    double PerSecond(const std::vector<ShopPlan>& shops) const;
};

}  // namespace wm
