// CityLook: the four towns: a green meadow town, an autumn town in the hills, a snowy mountain
// town and a sunny seaside capital.
#include "scene/art/CityLook.h"

#include "scene/art/ArtShapes.h"

namespace wm::art {

namespace {

glm::vec3 Lawn(unsigned hex) { return glm::vec3(Rgb(hex)); }

std::array<CityLook, CityLook::kLooks> MakeLooks() {
    using S = Plant::Shape;
    std::array<CityLook, CityLook::kLooks> looks{};
    // Meadow town: spring grass, leafy trees, firs and flowering bushes.
    CityLook& meadow = looks[0];
    meadow.lawn = Lawn(0xa5dc71);
    meadow.patchA = Rgb(0x98d268);
    meadow.patchB = Rgb(0xb0e285);
    meadow.asphalt = Rgb(0x6b7280);
    meadow.curb = Rgb(0xc9bda5);
    meadow.sidewalk = Rgb(0xf1e4cc);
    meadow.marking = Rgb(0xfdfdf5);
    meadow.lampPole = Rgb(0x2f3e46);
    meadow.lampLight = Rgb(0xfff1b5);
    meadow.plants = {Plant{S::Round, Rgb(0x52b788), Rgb(0x52b788)}, Plant{S::Fir, Rgb(0x2d6a4f), Rgb(0x2d6a4f)},
                     Plant{S::Bush, Rgb(0x74c69d), Rgb(0xffafcc)}};
    // Autumn hills: golden grass, red and orange maples, brick sidewalks, bronze lamps.
    CityLook& autumn = looks[1];
    autumn.lawn = Lawn(0xd9c06a);
    autumn.patchA = Rgb(0xc9a94f);
    autumn.patchB = Rgb(0xe6cf83);
    autumn.asphalt = Rgb(0x5a5552);
    autumn.curb = Rgb(0x9c5b43);
    autumn.sidewalk = Rgb(0xc9785a);
    autumn.marking = Rgb(0xffe8a3);
    autumn.lampPole = Rgb(0x6b4226);
    autumn.lampLight = Rgb(0xffcf70);
    autumn.plants = {Plant{S::Round, Rgb(0xe8702a), Rgb(0xe8702a)}, Plant{S::Round, Rgb(0xc0392b), Rgb(0xc0392b)},
                     Plant{S::Bush, Rgb(0xd4a017), Rgb(0xff7f50)}};
    // Snowpeak: a snowy town, frosted firs and snowmen, a blue-grey road with white curbs.
    CityLook& snow = looks[2];
    snow.lawn = Lawn(0xe9f1fb);
    snow.patchA = Rgb(0xd4e2f4);
    snow.patchB = Rgb(0xffffff);
    snow.asphalt = Rgb(0x4f5b73);
    snow.curb = Rgb(0xb9c6d8);
    snow.sidewalk = Rgb(0xf4f8ff);
    snow.marking = Rgb(0xffd166);
    snow.lampPole = Rgb(0x1d3557);
    snow.lampLight = Rgb(0xbde0fe);
    snow.plants = {Plant{S::Fir, Rgb(0x1b4d3e), Rgb(0xffffff), true}, Plant{S::Snowman, Rgb(0xffffff), Rgb(0xff8c1a)},
                   Plant{S::Fir, Rgb(0x2a6f5b), Rgb(0xffffff), true}};
    // Sunny Bay: sand and dune grass, palms and cacti, a pale road with white sidewalks.
    CityLook& bay = looks[3];
    bay.lawn = Lawn(0xf2d99b);
    bay.patchA = Rgb(0x8fd19e);
    bay.patchB = Rgb(0xf8e6b8);
    bay.asphalt = Rgb(0x7d8597);
    bay.curb = Rgb(0xe0d3b8);
    bay.sidewalk = Rgb(0xffffff);
    bay.marking = Rgb(0x48cae4);
    bay.lampPole = Rgb(0x0077b6);
    bay.lampLight = Rgb(0xfff3d6);
    bay.plants = {Plant{S::Palm, Rgb(0x2a9d8f), Rgb(0x8d5524)}, Plant{S::Cactus, Rgb(0x6a994e), Rgb(0xff5d8f)},
                  Plant{S::Palm, Rgb(0x40916c), Rgb(0x8d5524)}};
    return looks;
}

}  // namespace

const CityLook& CityLook::Of(int city) {
    static const std::array<CityLook, kLooks> looks = MakeLooks();
    return looks[std::size_t(((city % kLooks) + kLooks) % kLooks)];
}

}  // namespace wm::art
