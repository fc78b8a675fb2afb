// StreetArt: the street's mesh registry entries.
#include "scene/art/StreetArt.h"

#include <algorithm>
#include <functional>
#include <future>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/resources/Resources.h"
#include "scene/StreetLayout.h"
#include "scene/art/ArtShapes.h"
#include "scene/art/BuildingArt.h"
#include "scene/art/CityLook.h"
#include "scene/art/PlotArt.h"
#include "scene/art/SceneryArt.h"
#include "scene/art/VehicleArt.h"
#include "scene/art/WalkerArt.h"

namespace wm {

namespace {

// Threads the street's shapes are built on at most.
constexpr std::size_t kBuildThreads = 4;

// A registry path paired with the function that builds its mesh. Keeping the builder as an
// uncalled function lets RegisterMeshes drop paths that already exist before any geometry is made.
struct Entry {
    std::string path;
    std::function<Mesh()> make;
};

// Lists the whole street without building it; the list's order is the order of registration. A
// count of zero just leaves its loop empty, while the plots, vehicles, stage, decorations and
// garbage are listed regardless.
std::vector<Entry> Entries(int buildingKinds, int roles, int cities) {
    using namespace art;
    std::vector<Entry> e = {
        {"Street/Plot/unopened", PlotArt::Unopened},
        {"Street/Plot/forSale", PlotArt::ForSale},
        {"Street/Plot/owned", PlotArt::Owned},
        {"Street/Plot/locked", PlotArt::Locked},
        {"Street/Plot/sign", PlotArt::Sign},
        {"Street/Plot/saleSign", PlotArt::SaleSign},
        {"Street/Plot/balloon", PlotArt::Balloon},
        {"Street/Plot/wood", PlotArt::Wood},
        {"Street/Plot/moveHandle", PlotArt::MoveHandle},
        {"Street/Plot/moveTarget", PlotArt::MoveTarget},
        {StreetArt::kMoneyCar, VehicleArt::MoneyCar},
        {StreetArt::kBlackCar, VehicleArt::BlackCar},
        {StreetArt::kPeopleBus, VehicleArt::PeopleBus},
        {StreetArt::kWheel, VehicleArt::Wheel},
        {StreetArt::kStageOpen, SceneryArt::StageOpen},
        {StreetArt::kStageClosed, SceneryArt::StageClosed},
    };
    // The index is captured by value, since the builder runs long after the loop variable is gone.
    for (int i = 0; i < PlotArt::kDecorations; ++i)
        e.push_back({"Street/Decoration/" + std::to_string(i), [i] { return PlotArt::Decoration(i); }});
    for (int c = 0; c < cities; ++c) {
        // The closures below keep a reference to this look and run after the loop has ended, so
        // CityLook::Of must return an object that outlives them; a look returned by value would
        // dangle.
        const CityLook& look = CityLook::Of(c);
        e.push_back({StreetArt::GroundMesh(c), [&look] {
                         return SceneryArt::Ground({-80.0f, -30.0f}, {40.0f, 35.0f}, look);
                     }});
        // WalkLine is called when the mesh is built, possibly on several threads at once when
        // there is more than one city.
        e.push_back({StreetArt::RoadMesh(c), [&look] {
                         return SceneryArt::Road(StreetLayout::WalkLine(), StreetLayout::kWalkHalfWidth, look);
                     }});
        e.push_back({StreetArt::LampMesh(c), [&look] { return SceneryArt::Lamp(look); }});
        for (int k = 0; k < SceneryArt::kTreeKinds; ++k)
            e.push_back(
                {StreetArt::TreeMesh(c, k), [&look, k] { return SceneryArt::Tree(look.plants[std::size_t(k)]); }});
    }
    for (int k = 0; k < SceneryArt::kGarbageKinds; ++k)
        e.push_back({"Garbage/" + std::to_string(k), [k] { return SceneryArt::Garbage(k); }});
    for (int r = 0; r < roles; ++r) {
        e.push_back({StreetArt::WalkerMesh(r), [r] { return WalkerArt::Build(r); }});
        e.push_back({StreetArt::WalkerPart(r, "body"), [r] { return WalkerArt::Body(r); }});
        e.push_back({StreetArt::WalkerPart(r, "leg"), [r] { return WalkerArt::Leg(r); }});
        e.push_back({StreetArt::WalkerPart(r, "arm"), [r] { return WalkerArt::Arm(r); }});
    }
    // One entry per kind and model: 2 kinds give 20 entries, the last being "Building/1/9/mesh".
    for (int id = 0; id < buildingKinds; ++id)
        for (int m = 0; m < StreetArt::kModels; ++m)
            e.push_back({StreetArt::BuildingMesh(id, m), [id, m] { return BuildingArt::Build(id, m); }});
    return e;
}

}  // namespace

const char* const StreetArt::kStageOpen = "Street/Stage/open";
const char* const StreetArt::kStageClosed = "Street/Stage/closed";
const char* const StreetArt::kMoneyCar = "Car/money";
const char* const StreetArt::kBlackCar = "Car/black";
const char* const StreetArt::kPeopleBus = "Car/people";
const char* const StreetArt::kWheel = "Car/wheel";

std::string StreetArt::BuildingMesh(int id, int model) {
    return "Building/" + std::to_string(id) + "/" + std::to_string(model) + "/mesh";
}

std::string StreetArt::WalkerMesh(int role) { return "Walker/" + std::to_string(role); }

std::string StreetArt::WalkerPart(int role, const char* part) { return WalkerMesh(role) + "/" + part; }

// Shares the "Walker/<role>/" prefix with WalkerPart, so a clip must not be named like a part:
// "walk" for role 3 gives "Walker/3/walk".
std::string StreetArt::WalkerTexture(int role, const char* clip) { return WalkerMesh(role) + "/" + clip; }

namespace {

std::string CityPath(int city) { return "Street/City" + std::to_string(city) + "/"; }

}  // namespace

std::string StreetArt::GroundMesh(int city) { return CityPath(city) + "Ground"; }

std::string StreetArt::RoadMesh(int city) { return CityPath(city) + "Road"; }

std::string StreetArt::LampMesh(int city) { return CityPath(city) + "Lamp"; }

std::string StreetArt::TreeMesh(int city, int kind) { return CityPath(city) + "Tree/" + std::to_string(kind); }

// Larger counts on a later call add only the new paths; smaller ones remove nothing. A path
// already registered keeps its mesh.
void StreetArt::RegisterMeshes(int buildingKinds, int roles, int cities) {
    // Builds only what is missing, so a scene built again pays nothing.
    std::vector<Entry> missing;
    for (Entry& entry : Entries(buildingKinds, roles, cities))
        if (!Resources::Exists(entry.path)) missing.push_back(std::move(entry));
    // The shapes are pure functions of their kind: they are built on a few threads at once, as
    // they all land in the frame the street comes up in, and registered here in their order.
    std::vector<Mesh> meshes(missing.size());
#ifdef __EMSCRIPTEN__
    const std::size_t threads = 1;  // the browser build has one thread
#else
    // hardware_concurrency may return 0, and a stride of 0 would keep the loop in `build` from
    // ever ending. So 0 becomes 1, and 12 becomes 4.
    const std::size_t threads = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, kBuildThreads);
#endif
    // Each thread takes every `threads`-th entry from its own start: with 4 threads and 10
    // entries, thread 1 builds 1, 5 and 9. No slot is shared and `meshes` is already full size, so
    // no lock is needed.
    auto build = [&](std::size_t first) {
        for (std::size_t i = first; i < missing.size(); i += threads) {
            meshes[i] = missing[i].make();
            art::DropUndersides(meshes[i]);
        }
    };
    std::vector<std::future<void>> helpers;
    // Starts at 1 because the calling thread takes share 0. With 2 entries and 4 threads only one
    // helper starts, as the other shares would be empty.
    for (std::size_t t = 1; t < threads && t < missing.size(); ++t)
        helpers.push_back(std::async(std::launch::async, build, t));
    build(0);
    // Waits for each helper before its meshes are read, and rethrows what a builder threw, in
    // which case nothing has been registered yet.
    for (auto& helper : helpers) helper.get();
    // Resources is only touched on the calling thread, here and in the check above.
    for (std::size_t i = 0; i < missing.size(); ++i)
        Resources::Register(missing[i].path, std::make_shared<Mesh>(std::move(meshes[i])));
}

}  // namespace wm
