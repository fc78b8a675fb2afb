// The street's layout through its camera: shops within reach of the walking line, walkers that
// walk it and shop, and the pan limit uncovering exactly the opened plots.
#include <glm/geometric.hpp>

#include "scene/StreetLayout.h"
#include "street/StreetFixture.h"

namespace wm::test {
namespace {

// Distance in (x, z) from a point to the walking line.
float DistanceToLine(const glm::vec3& p) {
    const auto& line = StreetLayout::WalkLine();
    float best = 1e9f;
    const glm::vec2 q(p.x, p.z);
    for (std::size_t i = 1; i < line.size(); ++i) {
        const glm::vec2 a = line[i - 1], b = line[i];
        const float t = glm::clamp(glm::dot(q - a, b - a) / glm::dot(b - a, b - a), 0.0f, 1.0f);
        best = std::min(best, glm::distance(q, a + (b - a) * t));
    }
    return best;
}

TEST(StreetLayoutTest, EveryShopStandsWithinACustomersSidewaysLook) {
    for (int i = 0; i < StreetLayout::kPlots; ++i) {
        const float d = DistanceToLine(StreetLayout::PlotPosition(i));
        // The near face of the plot must be inside the 2.5-unit look from anywhere on the band.
        EXPECT_LE(d - StreetLayout::kPlotSize / 2 + StreetLayout::kWalkHalfWidth, 2.5f) << "plot " << i;
        EXPECT_GE(d - StreetLayout::kPlotSize / 2, StreetLayout::kWalkHalfWidth - 0.05f) << "plot " << i << " on the band";
    }
}

TEST(StreetLayoutTest, GarbageAndFireflySpotsLieOnTheWalkingLine) {
    const glm::vec3 spots[] = {{-2, 0, -3}, {3, 0, -3}, {-3, 0, -2}, {-3, 0, 3}, {-10, 0, 4}, {-5, 0, 4}};
    for (const auto& s : spots) EXPECT_LT(DistanceToLine(s), 0.01f) << s.x << "," << s.z;
}

class StreetLayoutScene : public StreetFixture {};

TEST_F(StreetLayoutScene, CustomersWalkTheStreetAndPayAtAShop) {
    StartStreet();
    Build(0, 0);
    Seconds(60);
    EXPECT_GT(PeopleController::servedCount, 0);
}

}  // namespace
}  // namespace wm::test
