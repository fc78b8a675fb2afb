// StreetArt: registers every mesh the street draws, made by our own builders at start-up:
// plots and their signs, decorations, the shops of each HOUSE kind by model, walkers by PERSON
// row, the cars and the bus, garbage, and each city's ground, road, lamps and trees. Registering
// is done once; a later call only adds what a larger table needs.
#pragma once

#include <string>

namespace wm {

class StreetArt {
public:
    static constexpr int kModels = 10;
    static void RegisterMeshes(int buildingKinds, int roles, int cities);
    // The shop's mesh; the path "Building/<id>/<model>" itself holds its node template.
    static std::string BuildingMesh(int id, int model);
    // A walker's hips; its parts "body", "leg" and "arm" sit below that path.
    static std::string WalkerMesh(int role);
    static std::string WalkerPart(int role, const char* part);
    // The baked texture a walker's "_AnimMap" names for its walk ("walk") or its stand ("idle").
    static std::string WalkerTexture(int role, const char* clip);
    // The street's pieces in the look of city `city` (a NEWCITY row): "Street/City<n>/...".
    static std::string GroundMesh(int city);
    static std::string RoadMesh(int city);
    static std::string LampMesh(int city);
    static std::string TreeMesh(int city, int kind);
    static const char* const kStageOpen;
    static const char* const kStageClosed;
    static const char* const kMoneyCar;
    static const char* const kBlackCar;
    static const char* const kPeopleBus;
    static const char* const kWheel;
};

}  // namespace wm
