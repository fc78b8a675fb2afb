// StreetNavigation: the street's navigation mesh and the crowd that walks it, built when the
// scene comes alive from the walkable band along the walking line.
#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace wm {

class NavCrowd;
class NavMesh;

class StreetNavigation : public Component {
    WM_COMPONENT(StreetNavigation)
public:
    // Most walkers the crowd steers at once. A busy street has a hundred or two; the crowd's cost
    // grows with this number even when few walk, so it is kept near what play needs. Read when
    // the street is built; benchmarks of bigger crowds raise it first.
    static inline int capacity = 400;
    // Width of the path from the walking band into each shop. The mesh loses the agents' radius
    // (0.2) on both sides, so this leaves a two-way path: customers coming out pass those queuing
    // to go in (at 0.8 it was one lane, and a shop with a full queue locked its door for good).
    static constexpr float kDoorWidth = 1.4f;
    // How far that path runs on past the middle of the plot, where customers stand in the shop.
    static constexpr float kDoorOverrun = 0.5f;

    StreetNavigation();
    StreetNavigation(const StreetNavigation&);
    ~StreetNavigation() override;

    // Starts baking the street's navigation mesh on a worker thread, so that the frame the street
    // comes up in only loads it (a few milliseconds of Recast otherwise land in that frame). The
    // bake is the same for every street of the run and is done once; Awake waits for it if it is
    // still running, or bakes it itself when nothing started it.
    static void BakeAhead();

    void Awake() override;
    void OnDestroy() override;

    NavMesh* mesh() const { return mesh_.get(); }
    NavCrowd* crowd() const { return crowd_.get(); }

private:
    std::unique_ptr<NavMesh> mesh_;
    std::unique_ptr<NavCrowd> crowd_;
};

}  // namespace wm
