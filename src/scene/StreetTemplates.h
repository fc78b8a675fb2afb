// StreetTemplates: the street's templates (plot, overlays, bars, walkers, cars, garbage, effects)
// and building models, built as nodes with components; the window work gives them their looks.
#pragma once

#include "engine/core/Component.h"

namespace wm {

class Node;
class PlanMgr;

class StreetTemplates : public Component {
    WM_COMPONENT(StreetTemplates)
public:
    static constexpr int kModelsPerBuilding = 10;  // model numbers 0..9 of each building type
    static constexpr int kGarbageKinds = 3;
    static constexpr int kDecorations = 9;  // one per reform level above 0

    // After the tables have loaded: builds every template under this (inactive) node, registers
    // the building models "Building/<id>/<model>" and points the street manager at them.
    void Awake() override;

    // The parts, each a detached-free tree under `parent`, named after the field that holds it.
    static Node* BuildPlot(Node* parent);
    static Node* BuildOverlay(Node* parent);
    static Node* BuildLockOverlay(Node* parent);
    static Node* BuildHealthBar(Node* parent);
    static Node* BuildIncomeLabel(Node* parent);
    static Node* BuildWalker(Node* parent, int role);
    static Node* BuildCar(Node* parent, int kind);
    static Node* BuildGarbage(Node* parent, int kind);
    static Node* BuildEffect(Node* parent, const char* name, int effectId, int poolNumber);
    // The night's fireflies: a looping drift of glowing specks the street removes at dawn.
    static Node* BuildFireflies(Node* parent);
    static constexpr int kFireflyEffectId = 6;
    static Node* BuildPeopleCount(Node* parent);
    // "Building/<id>/<model>" for every HOUSE row; the reform animation sinks, swaps and raises.
    static void RegisterBuildingModels(int buildingTypes);

    void Wire(PlanMgr& plan);
};

}  // namespace wm
