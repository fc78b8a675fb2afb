// WalkerRig: a walker's figure as nodes: the hips (the node itself) with the body and the two
// legs below it, the arms below the body, each part drawing its mesh of StreetArt. The street's
// walkers and the role pictures are built from it.
#pragma once

#include <string>

namespace wm {

class Node;
class WalkerPose;

struct WalkerRig {
    Node* root = nullptr;
    Node* body = nullptr;  // child 0, the thief's animated body
    Node* legL = nullptr;
    Node* legR = nullptr;
    Node* armL = nullptr;
    Node* armR = nullptr;

    static WalkerRig Build(Node* parent, const std::string& name, int role);
    // Gives the figure a WalkerPose on its root that moves these parts.
    WalkerPose* AddPose() const;
    // A mid-stride stand for pictures: one foot forward, the arms swinging the other way.
    void Stride(float degrees) const;
};

}  // namespace wm
