// PlotArt: a plot's ground in each of its four states, the signs and markers over it, and the
// little decorations a shop's reform levels add around it. Plots are 2 x 2 on the ground.
#pragma once

#include "engine/render/Mesh.h"

namespace wm::art {

class PlotArt {
public:
    static constexpr int kDecorations = 9;
    static Mesh Unopened();
    static Mesh ForSale();
    static Mesh Owned();
    static Mesh Locked();
    static Mesh Sign();      // the bobbing for-sale sign
    static Mesh SaleSign();  // the shop's sale banner
    static Mesh Balloon();
    static Mesh Wood();  // planks of a shop being built
    static Mesh MoveHandle();
    static Mesh MoveTarget();  // the plot a carried shop would land on
    static Mesh Decoration(int i);
};

}  // namespace wm::art
