// StreetArt: registers every mesh the street draws, made by our own builders at start-up:
// plots and their signs, decorations, the shops of each HOUSE kind by model, walkers by PERSON
// row, the cars and the bus, garbage, and the road, lamps and trees. Registering is done once;
// a later call only adds what a larger table needs.
#pragma once

#include <string>

namespace wm {

class StreetArt {
public:
    static constexpr int kModels = 10;
    static void RegisterMeshes(int buildingKinds, int roles);
    // The shop's mesh; the path "Building/<id>/<model>" itself holds its node template.
    static std::string BuildingMesh(int id, int model);
    // A walker's hips; its parts "body", "leg" and "arm" sit below that path.
    static std::string WalkerMesh(int role);
    static std::string WalkerPart(int role, const char* part);
    // The baked texture a walker's "_AnimMap" names for its walk ("walk") or its stand ("idle").
    static std::string WalkerTexture(int role, const char* clip);
    static std::string TreeMesh(int kind);
    static const char* const kGround;
    static const char* const kRoad;
    static const char* const kLamp;
    static const char* const kStageOpen;
    static const char* const kStageClosed;
    static const char* const kMoneyCar;
    static const char* const kBlackCar;
    static const char* const kPeopleBus;
    static const char* const kWheel;
};

}  // namespace wm
