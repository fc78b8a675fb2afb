// Customers walking the street: the sideways shop search, reservations and capacity, the service
// time, payments within the budget with their bonuses, and smiles and experience at the end.
#include <vector>

#include "WalkerFixture.h"
#include "player/MoneySource.h"

namespace wm::test {
namespace {

using Customers = WalkerFixture;

// Walks the customer to the end and records its budget after every change.
std::vector<std::int64_t> BudgetTrail(WalkerFixture& f, Ref<PeopleController> p) {
    std::vector<std::int64_t> trail;
    // Starting from the present budget means the trail holds changes only, so 250 itself does not
    // appear in it.
    std::int64_t last = p->consumerSurplus;
    f.FramesUntil(
        [&] {
            // The handle turns false once the walker is destroyed. This has to be tested before
            // the budget is read, and it also ends the wait early when the customer leaves.
            if (!p) return true;
            // The assignment inside the call updates the value compared next frame and records it
            // at once, so one payment gives one entry.
            if (p->consumerSurplus != last) trail.push_back(last = p->consumerSurplus);
            return false;
        },
        60 * 40);
    // A customer still walking when the frames run out gives a trail as well, so a caller that
    // needs it gone must check its own handle.
    return trail;
}

TEST_F(Customers, ThreeShopsOfAHundredTakeAHundredAHundredAndFiftyFromABudgetOf250) {
    // Customers walk towards falling x, so the plots are met in the order 6, 0, -6. The last two
    // arguments are the building and the shop's uuid, both -1 on a plot with nothing built.
    Plot(6.0f, +1, 0, 1);
    Plot(0.0f, -1, 0, 2);
    Plot(0.0f, +1, -1, -1);  // the left side is looked at past a plot on the right
    Plot(-6.0f, +1, 0, 3);
    Ref<PeopleController> p = Customer(1, kStartX);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->consumerPower, 250);

    // 250 - 100 = 150 and 150 - 100 = 50. The third shop also asks for 100 but gets only the 50
    // left, so the budget stops at 0 instead of going to -50.
    EXPECT_EQ(BudgetTrail(*this, p), (std::vector<std::int64_t>{150, 50, 0}));
    EXPECT_FALSE(p) << "left at the street end";
    EXPECT_EQ(Gold(), 250);
}

// One row of the payment table: the bonuses in force, then the sum and the label look expected
// from them. A shop earns 100 before bonuses and the customer brings 250.
struct PaymentCase {
    const char* name;
    int role;
    int buildingId;
    bool plotDouble;
    // A value of 1 adds a fifth of the plain earning, and 0.5 counts as not bought.
    float timePackage;
    bool carPerson;
    std::int64_t paid;
    // Follows the favourite shop and the doubled plot only. The first-purchase pack doubles the
    // sum but leaves the label plain, as its row with 200 and false shows.
    bool labelDouble;
    // Comes last with a default so that rows without the pack can leave it out.
    bool firstPack = false;  // the first-purchase pack's doubled earning was bought
};

class Payments : public WalkerFixture, public ::testing::WithParamInterface<PaymentCase> {};

// The bonuses add to one multiplier and are not multiplied together: a doubled plot with the time
// package pays 100 x (2 + 0.2) = 220, where 2 x 1.2 would give 240. The budget of 250 caps the
// result.
TEST_P(Payments, PayTheEarningTimesTheMultiplierWithinTheBudget) {
    const PaymentCase& c = GetParam();
    data->buyTimePackage = c.timePackage;
    data->buyDouble = c.firstPack;
    GroundItem* shop = Plot(4.0f, +1, c.buildingId, 1);
    shop->isDouble = c.plotDouble;
    shop->doubleSec = 60.0f;  // the double outlasts the walk to the shop
    shop->guestCarPeople = 3;
    // Called directly because the row also decides whether this is a car person.
    Ref<PeopleController> p = plan->GeneratePerson(c.role, glm::vec3(kStartX, 0.0f, 0.0f), c.carPerson);
    ASSERT_TRUE(p);

    // Stops in the first frame that shows gold, while the customer is still on the street and its
    // budget can be read. There is one shop, so this is the only payment.
    ASSERT_TRUE(FramesUntil([&] { return Gold() > 0; }, 60 * 20));
    EXPECT_EQ(Gold(), c.paid);
    EXPECT_EQ(p->consumerSurplus, 250 - c.paid);
    // The label of the payment is the last one handed out: red and larger when doubled.
    IncomeItem* label = IncomeMgr::Instance->incomes[1].Get();
    // The pool hands out its second entry first, so the only payment of this test is found at
    // index 1.
    ASSERT_TRUE(label->node()->activeSelf());
    EXPECT_EQ(label->incomeNumber->text(), "+" + std::to_string(c.paid));
    EXPECT_EQ(label->node()->localScale().x, c.labelDouble ? 1.2f : 1.0f);
    EXPECT_EQ(label->incomeNumber->color,
              c.labelDouble ? IncomeItem::kDoubleColor : glm::vec4(1, 210.0f / 255.0f, 0, 1));
}

// The car person pays its whole 250 for an earning of 100. The last row would come to more than
// 250 with both doublings in force, so it shows the cap working on top of the bonuses.
INSTANTIATE_TEST_SUITE_P(
    Bonuses, Payments,
    ::testing::Values(PaymentCase{"plain", 1, 0, false, 0.0f, false, 100, false},
                      PaymentCase{"favouriteShop", 2, 1, false, 0.0f, false, 200, true},
                      PaymentCase{"favouriteIsAnotherType", 2, 0, false, 0.0f, false, 100, false},
                      PaymentCase{"doubledPlot", 1, 0, true, 0.0f, false, 200, true},
                      PaymentCase{"timePackage", 1, 0, false, 1.0f, false, 120, false},
                      PaymentCase{"timePackageAndDouble", 1, 0, true, 1.0f, false, 220, true},
                      PaymentCase{"timePackageNotBought", 1, 0, false, 0.5f, false, 100, false},
                      PaymentCase{"carPersonTakesAll", 1, 0, false, 0.0f, true, 250, false},
                      PaymentCase{"firstPurchasePack", 1, 0, false, 0.0f, false, 200, false, true},
                      PaymentCase{"firstPackAndTimePackage", 1, 0, false, 1.0f, false, 220, false, true},
                      PaymentCase{"firstPackOnADoubledPlotKeepsToTheBudget", 1, 0, true, 0.0f, false, 250, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Follows one visit through its three stages. guest counts reservations from the moment a shop is
// chosen, while guestReally counts customers inside, so the two differ during the walk to the
// door.
TEST_F(Customers, AReservationHoldsASlotUntilTheServiceEnds) {
    GroundItem* shop = Plot(4.0f, +1, 0, 1);
    Ref<PeopleController> p = Customer(1, kStartX);
    // needRay drops when the search has found a shop, which is also when the slot is taken.
    ASSERT_TRUE(FramesUntil([&] { return !p->needRay; }, 60 * 10));
    EXPECT_EQ(shop->guest, 1);
    EXPECT_EQ(shop->guestReally, 0);
    EXPECT_EQ(p->toTrans.Get(), shop->node());

    ASSERT_TRUE(FramesUntil([&] { return p->isEating; }, 60 * 10));
    // Going in turns the reservation into a visit without counting it again, so guest stays at 1.
    EXPECT_EQ(shop->guest, 1);
    EXPECT_EQ(shop->guestReally, 1);
    EXPECT_FALSE(p->node()->GetComponent<MeshRenderer>()->enabled()) << "hidden inside";
    EXPECT_FALSE(p->navmeshAgent->enabled());

    ASSERT_TRUE(FramesUntil([&] { return !p->isEating; }, 60 * 3));
    EXPECT_EQ(shop->guest, 0);
    EXPECT_EQ(shop->guestReally, 0);
    EXPECT_TRUE(p->node()->GetComponent<MeshRenderer>()->enabled());
    EXPECT_TRUE(p->needRay) << "looks for further shops on the way";
    // The shop was the target until now. Without the switch back to the street end the customer
    // would have nowhere to walk.
    EXPECT_EQ(p->toTrans.Get(), plan->endTransform.Get());
    // The visited shop's uuid is kept so that the renewed search passes it over.
    EXPECT_EQ(p->uuidList, std::vector<std::int32_t>{1});
}

struct CapacityCase {
    const char* name;
    int capacity;  // CapacityStart; no capacity upgrades
    int guests;    // reservations already made
    bool accepted;
};

class Capacity : public WalkerFixture, public ::testing::WithParamInterface<CapacityCase> {};

TEST_P(Capacity, AShopIsChosenOnlyBelowItsCapacity) {
    const CapacityCase& c = GetParam();
    // Building 0 reads its capacity from this row of the table, so it is changed before the
    // customer starts looking.
    tables.house.mutable_items(0)->set_capacitystart(c.capacity);
    GroundItem* shop = Plot(4.0f, +1, 0, 1);
    shop->guest = c.guests;
    Ref<PeopleController> p = Customer(1, kStartX);
    ASSERT_TRUE(p);
    // The wait also ends if the customer has left, because reading needRay through an empty handle
    // would fail.
    const bool chose = FramesUntil([&] { return !p || !p->needRay; }, 60 * 6);
    // A true result alone may mean that the customer left the street, so it counts as a choice
    // only while the customer still exists.
    EXPECT_EQ(chose && p, c.accepted);
    // Exactly one slot is added on acceptance. A refusal leaves the count alone, even when it is
    // already above the capacity.
    EXPECT_EQ(shop->guest, c.guests + (c.accepted ? 1 : 0));
}

// With capacity 2, one guest leaves room and two do not. Three guests against a capacity of 1
// shows that the rule is "below", since a mere test for equality would let that customer in.
INSTANTIATE_TEST_SUITE_P(Shops, Capacity,
                         ::testing::Values(CapacityCase{"empty", 2, 0, true}, CapacityCase{"oneLeft", 2, 1, true},
                                           CapacityCase{"full", 2, 2, false}, CapacityCase{"overbooked", 1, 3, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Customers, AFullShopOnTheRightSendsTheLookToTheShopOnTheLeft) {
    GroundItem* full = Plot(6.0f, +1, 0, 1);
    // Three guests fill this shop, as building 0 starts with a capacity of 3.
    full->guest = 3;
    GroundItem* free = Plot(6.0f, -1, 0, 2);
    Ref<PeopleController> p = Customer(1, kStartX);
    ASSERT_TRUE(FramesUntil([&] { return !p->needRay; }, 60 * 10));
    EXPECT_EQ(p->toGround.Get(), free);
    // The refused shop keeps its count, so looking at it reserved nothing.
    EXPECT_EQ(full->guest, 3);
}

// The counterpart of the first test: the same kind of shop on the left goes unseen here because no
// plot stands opposite it, not even an empty one.
TEST_F(Customers, TheLeftIsLookedAtOnlyPastAPlotOnTheRight) {
    GroundItem* left = Plot(4.0f, -1, 0, 1);
    Ref<PeopleController> p = Customer(1, kStartX);
    EXPECT_TRUE(FramesUntil([&] { return !p; }, 60 * 40));
    EXPECT_EQ(left->guest, 0);
    EXPECT_EQ(Gold(), 0);
}

TEST_F(Customers, NoShopIsEnteredTwiceAndAnEmptyPlotIsIgnored) {
    Plot(6.0f, +1, -1, -1);  // owned, nothing built
    GroundItem* shop = Plot(2.0f, +1, 0, 1);
    Ref<PeopleController> p = Customer(1, kStartX);
    // Done before any frame runs, so the entry is there when the customer comes level with the
    // shop of uuid 1.
    p->uuidList.push_back(1);  // as if it had been there already
    EXPECT_TRUE(FramesUntil([&] { return !p; }, 60 * 40));
    EXPECT_EQ(shop->guest, 0);
    EXPECT_EQ(Gold(), 0);
}

TEST_F(Customers, ASoldShopSendsItsCustomerOnWithoutPayment) {
    GroundItem* shop = Plot(4.0f, +1, 0, 1);
    Ref<PeopleController> p = Customer(1, kStartX);
    // The sale has to happen during the service, when the customer is hidden and its agent is off,
    // because that is the state it must be brought back from.
    ASSERT_TRUE(FramesUntil([&] { return p->isEating; }, 60 * 10));
    // The sale resets the plot.
    shop->buildingId = -1;
    shop->uuid = -1;
    shop->guest = shop->guestReally = 0;
    // Two frames are enough for the customer to notice the sale.
    Frames(2);
    EXPECT_FALSE(p->isEating);
    EXPECT_TRUE(p->needRay);
    EXPECT_TRUE(p->node()->GetComponent<MeshRenderer>()->enabled());
    // The agent was switched off on entry. If it stayed off, the customer could not walk on to the
    // street end.
    EXPECT_TRUE(p->navmeshAgent->enabled());
    EXPECT_TRUE(FramesUntil([&] { return !p; }, 60 * 40));
    EXPECT_EQ(Gold(), 0);
}

// One row: the state in which a customer reaches the street end, then the smiles and experience
// the player should have afterwards.
struct EndCase {
    const char* name;
    std::int64_t budgetLeft;
    bool robbed;
    std::int64_t smilesBefore;
    std::int64_t smilesAfter;
    int expGained;
};

class StreetEnd : public WalkerFixture, public ::testing::WithParamInterface<EndCase> {};

TEST_P(StreetEnd, ASpentBudgetGivesSmilesAndExperienceAndARobberyCostsSmiles) {
    const EndCase& c = GetParam();
    data->MoneyNotSave(MoneyType::Smile, c.smilesBefore, MoneySource::Developer);
    // Starts six units before the end with no plots on the street, so the budget set below reaches
    // the end unchanged.
    Ref<PeopleController> p = Customer(1, kEndX + 6.0f);
    p->consumerSurplus = c.budgetLeft;
    p->isBeThief = c.robbed;
    ASSERT_TRUE(FramesUntil([&] { return !p; }, 60 * 10));
    // A spent budget gives the role's 4 smiles. A robbed customer takes 8 away instead, so 10
    // becomes 2, and 5 becomes 0 because smiles do not go negative. The robbed customer still
    // brings its point of experience.
    EXPECT_EQ(Smiles(), c.smilesAfter);
    EXPECT_EQ(data->exp, c.expGained);
    EXPECT_TRUE(plan->peoplesController.empty());
    // The walker is off the list as soon as its handle is empty, but the bar is only looked for
    // after one more frame.
    Frames(1);
    EXPECT_EQ(plan->hpNode->childCount(), 0) << "the bar goes with its walker";
}

// Role 1 gives 4 smiles.
INSTANTIATE_TEST_SUITE_P(Budgets, StreetEnd,
                         ::testing::Values(EndCase{"spent", 0, false, 0, 4, 1}, EndCase{"budgetLeft", 1, false, 0, 0, 0},
                                           EndCase{"robbed", 0, true, 10, 2, 1},
                                           EndCase{"robbedWithFewSmiles", 0, true, 5, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Customers, TheBudgetBarFillsWithTheBudgetAndShowsTheSpentIcon) {
    Ref<PeopleController> p = Customer(1, kStartX);
    HPController* bar = p->hp.Get();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->node()->parent(), plan->hpNode.Get());
    EXPECT_FALSE(bar->hp->node()->parent()->activeSelf()) << "background hidden at first";
    p->consumerSurplus = 125;
    // No frames are stepped here, so the bar is brought up to date by hand after each change of
    // the budget.
    p->UpdateInfo();
    // 125 left of 250 is half the bar.
    EXPECT_FLOAT_EQ(bar->hp->fillAmount(), 0.5f);
    EXPECT_FALSE(bar->icons[0]->node()->activeSelf());
    p->consumerSurplus = 0;
    p->UpdateInfo();
    EXPECT_TRUE(bar->icons[0]->node()->activeSelf());
    // At zero the icon takes the place of the bar, so the background is hidden again.
    EXPECT_FALSE(bar->hp->node()->parent()->activeSelf());
}

// The texture name is the animation followed by the role, here 2. Index 1 is idle and 0 is walk,
// and an index outside these two, such as 7, still shows the walk.
TEST_F(Customers, TheWalkAndIdleTexturesFollowTheRole) {
    Ref<PeopleController> p = Customer(2, kStartX);
    auto* render = p->node()->GetComponent<MeshRenderer>();
    p->SetAnim(1);
    EXPECT_EQ(render->material().GetTexture("_AnimMap"), "Walker/idle_2");
    p->SetAnim(0);
    EXPECT_EQ(render->material().GetTexture("_AnimMap"), "Walker/walk_2");
    p->SetAnim(7);
    EXPECT_EQ(render->material().GetTexture("_AnimMap"), "Walker/walk_2");
}

TEST_F(Customers, CarPeopleShareTheQuotaOverTheBuiltPlots) {
    Plot(6.0f, +1, 0, 1);
    Plot(2.0f, +1, 0, 2);
    Plot(-2.0f, +1, 0, 3);
    Plot(-6.0f, +1, -1, -1);
    // Only the three built plots divide the quota: 7 / 3.001 = 2.33, rounded up to 3. Counting the
    // empty plot would give 7 / 4.001, rounded up to 2. The empty plot is still given the quota
    // itself.
    plan->UpdateGuestCarPeople(7);
    for (auto& g : plan->grounds) EXPECT_EQ(g->guestCarPeople, 3) << "ceil(7 / 3.001)";

    plan->GenerateCarPeople(glm::vec3(kStartX, 0.0f, 0.0f));
    EXPECT_EQ(plan->generateNum, 5) << "at least five";
    // The size is asserted first because the loop below would pass without checking anything on an
    // empty list.
    ASSERT_EQ(plan->peoplesController.size(), 5u);
    for (auto& p : plan->peoplesController) {
        EXPECT_TRUE(p->isCarPeople);
        EXPECT_EQ(p->id, 1) << "the highest owned role";
    }
}

TEST_F(Customers, TheCarPeopleVehicleDrivesInUnloadsAndDrivesOn) {
    Plot(6.0f, +1, 0, 1);
    Node* vehicle = scene->CreateNode("carPeople");
    vehicle->SetLocalPosition({kStartX - 1.0f, 0.0f, 10.0f});
    vehicle->SetActive(false);  // as the scene keeps it until it is called
    plan->carPeople = vehicle;
    plan->PeopleDriveCar();
    // This wait and the next enclose the arrival: nobody is out at 1.9 s, and at 2.1 s the vehicle
    // has stopped and unloaded.
    Seconds(1.9f);
    EXPECT_TRUE(plan->peoplesController.empty());
    Seconds(0.2f);
    EXPECT_EQ(vehicle->localPosition().z, -3.0f);
    ASSERT_EQ(plan->peoplesController.size(), 5u);
    for (auto& p : plan->peoplesController) EXPECT_TRUE(p->isCarPeople);
    EXPECT_EQ(plan->grounds[0]->guestCarPeople, 5) << "ceil(5 / 1.001)";
    // Now at 3.9 s, just before the two seconds of waiting that began at 2 s are over.
    Seconds(1.8f);
    EXPECT_EQ(vehicle->localPosition().z, -3.0f) << "waits two seconds";
    EXPECT_TRUE(vehicle->activeSelf()) << "in sight while it drives";
    // Now at 6.2 s: two seconds in, two waiting and two driving off make 6.
    Seconds(2.3f);
    EXPECT_EQ(vehicle->localPosition().z, -14.0f);
    EXPECT_FALSE(vehicle->activeSelf()) << "put away once it has driven off";

    // The next call drives in from the same place again.
    plan->PeopleDriveCar();
    // Checked before any time passes, so the call itself must show the vehicle and put it back to
    // z 10 from the -14 where it ended.
    EXPECT_TRUE(vehicle->activeSelf());
    EXPECT_EQ(vehicle->localPosition().z, 10.0f);
    Seconds(2.1f);
    EXPECT_EQ(vehicle->localPosition().z, -3.0f);
}

// The bar shows only with the setting on and a budget strictly between empty and full: 100 of 250
// shows it, 0 and 250 do not.
struct BarCase {
    const char* name;
    int openHP;
    std::int64_t budget;  // of 250
    bool shown;
};

class BarSetting : public WalkerFixture, public ::testing::WithParamInterface<BarCase> {};

TEST_P(BarSetting, AppliesToCustomersThatHaveSpentPartOfTheirBudget) {
    const BarCase& c = GetParam();
    Ref<PeopleController> p = Customer(1, kStartX);
    p->consumerSurplus = c.budget;
    data->openHP = c.openHP;
    // The setting is applied to a customer already on the street, so the new value and the budget
    // must both be in place before this call.
    plan->UpdateHPActive();
    EXPECT_EQ(p->hp->hp->node()->parent()->activeSelf(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Budgets, BarSetting,
                         ::testing::Values(BarCase{"onPartlySpent", 1, 100, true}, BarCase{"offPartlySpent", 0, 100, false},
                                           BarCase{"onFullBudget", 1, 250, false}, BarCase{"onSpent", 1, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Customers, ACarDrivesToTheEndAndLeavesWithoutPaying) {
    Node* car = Template("car");
    car->AddComponent<NavMeshAgent>();
    // Both entries are the same template, so the test does not depend on which one is picked.
    plan->cars = {car, car};
    plan->startTransform2->SetPosition({kEndX + 5.0f, 0.0f, 0.0f});
    std::vector<std::pair<int, Node*>> sounds;
    WalkerLinks::playAttachedSound = [&](int id, Node* owner) { sounds.emplace_back(id, owner); };
    // The shop stands between the car's start, 5 before the end, and the end itself. The car
    // therefore passes it, and zero gold shows that it did not stop to pay.
    Plot(kEndX + 3.0f, +1, 0, 1);
    plan->MoneyCar();
    ASSERT_EQ(plan->peoplesController.size(), 1u);
    Ref<PeopleController> p = plan->peoplesController[0];
    EXPECT_TRUE(p->isCar);
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].first, 16);
    EXPECT_TRUE(FramesUntil([&] { return !p; }, 60 * 10));
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(Smiles(), 0);
}

TEST_F(Customers, ACustomerThatCannotReachItsShopGivesUpFreesItsPlaceAndWalksOn) {
    // The shop's box stands beside the street like any other, but its door lies 0.7 past the
    // walkable edge (z 2.3): the customer gets no closer than that to it.
    Node* n = scene->CreateNode("plotOffTheStreet");
    n->SetPosition({0.0f, 0.0f, 3.0f});
    // The box reaches from z 1.3 to 2.5 in the world (3.0 - 1.1, plus and minus 0.6). It overlaps
    // the walkable strip, so the search finds the shop although its middle at z 3 is out of reach.
    n->AddComponent<BoxCollider>(glm::vec3(0.0f, 0.9f, -1.1f), glm::vec3(1.6f, 1.8f, 1.2f));
    auto* cut = n->AddComponent<GroundItem>();
    // Taken before the plot is appended, so the index matches its place in the list.
    cut->groundIndex = int(plan->grounds.size());
    cut->groundState = GroundOwned;
    cut->buildingId = 0;
    cut->uuid = 1;
    plan->grounds.emplace_back(cut);
    // The next shop stands where the customer, walking on slantwise from that door, is back clear
    // of shops' boxes (at x = -8 it would still walk inside this one's box, and a ray cast from
    // inside a box sees nothing).
    Plot(-12.0f, +1, 0, 2);
    Ref<PeopleController> p = Customer(1, kStartX);
    ASSERT_TRUE(p);
    ASSERT_TRUE(FramesUntil([&] { return p->toGround.Get() == cut; }, 60 * 10));
    EXPECT_EQ(cut->guest, 1);

    // It stands at the edge for the give-up time, then pays at the next shop and leaves.
    ASSERT_TRUE(FramesUntil([&] { return !p; }, 60 * 60)) << "still waiting at a door it cannot reach";
    // Giving up must return the reservation. Otherwise the slot would stay taken by a customer who
    // never comes.
    EXPECT_EQ(cut->guest, 0);
    EXPECT_EQ(cut->guestReally, 0);
    // One payment of 100, made at the second shop.
    EXPECT_EQ(Gold(), 100);
}

}  // namespace
}  // namespace wm::test
