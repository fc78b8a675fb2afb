// CityLook: what makes one city's street its own: the lawn and its patches, the road's asphalt,
// curbs, sidewalks and markings, the lamps, and the three kinds of plants and props along the
// road. The street's scenery is built from the same meshes for every city with these colours
// and shapes; the plots and shops stay as they are.
#pragma once

#include <array>
#include <string>

#include <glm/glm.hpp>

namespace wm::art {

// A thing standing in the rows behind the plots.
struct Plant {
    enum class Shape { Round, Fir, Bush, Palm, Snowman, Cactus };
    Shape shape = Shape::Round;
    glm::vec4 leaves{1.0f};
    // Flowers of a bush, snow on a fir, coconuts of a palm, the nose of a snowman.
    glm::vec4 accent{1.0f};
    bool snow = false;  // a white cap on the leaves
};

struct CityLook {
    static constexpr int kLooks = 4;
    static constexpr int kPlants = 3;

    glm::vec3 lawn{0.0f};  // the clear colour in full daylight
    glm::vec4 patchA{1.0f}, patchB{1.0f};
    glm::vec4 asphalt{1.0f}, curb{1.0f}, sidewalk{1.0f}, marking{1.0f};
    glm::vec4 lampPole{1.0f}, lampLight{1.0f};
    std::array<Plant, kPlants> plants{};

    // The look of city `city` (a NEWCITY row); a table with more cities than looks repeats them.
    static const CityLook& Of(int city);
};

}  // namespace wm::art
