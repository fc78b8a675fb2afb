// The road's layers against the height shadows lie at: its asphalt and markings stay under the
// light's shadow floor, so blobs show on them, and its curbs and sidewalks stand well over it, so
// blobs never show through them; however many pieces the street's line makes (each a hair higher).
#include <gtest/gtest.h>

#include "engine/render/Mesh.h"
#include "scene/StreetLayout.h"
#include "scene/art/SceneryArt.h"

namespace wm::test {
namespace {

TEST(SceneryArtTest, TheRoadsFlatLayersLieUnderTheShadowFloorAndItsCurbsStandOverIt) {
    for (int city = 0; city < art::CityLook::kLooks; ++city) {
        SCOPED_TRACE(city);
        const Mesh road =
            art::SceneryArt::Road(StreetLayout::WalkLine(), StreetLayout::kWalkHalfWidth, art::CityLook::Of(city));
        const float floor = art::SceneryArt::kRoadSurfaceTop;
        int under = 0, over = 0;
        for (std::size_t i = 0; i + 2 < road.indices.size(); i += 3) {
            const MeshVertex& v = road.vertices[road.indices[i]];
            if (v.normal.y < 0.99f) continue;  // only the faces looking up
            if (v.position.y < floor) {
                ++under;
                EXPECT_LT(v.position.y, floor - 0.004f) << "a flat layer too close under the floor";
            } else {
                ++over;
                EXPECT_GT(v.position.y, floor + 0.01f) << "a raised layer too close over the floor";
            }
        }
        EXPECT_GT(under, 0) << "asphalt and markings";
        EXPECT_GT(over, 0) << "curbs and sidewalks";
    }
}

}  // namespace
}  // namespace wm::test
