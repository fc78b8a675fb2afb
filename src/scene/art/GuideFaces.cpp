// GuideFaces: the speakers of the first-run guide, "UI/Icon/" + the guide table's Face: the
// mayor (top hat, moustache) and the shop clerk (cap, ponytail, clipboard).
#include "scene/art/FaceArt.h"
#include "scene/art/IconFamilies.h"

namespace wm::art {

void AddGuideFaces(std::vector<IconPicture>& out) {
    Portrait mayor;
    mayor.background = Hex(0x6fc3ff), mayor.rays = false, mayor.hat = Portrait::Hat::Top, mayor.hatColor = Hex(0x3a3550);
    mayor.propColor = ink::kGold, mayor.hair = Portrait::Hair::Short, mayor.hairColor = Hex(0xbfc4d2), mayor.moustache = true;
    mayor.eyes = Portrait::Eyes::Happy, mayor.shirt = Hex(0x3a3550), mayor.prop = Portrait::Prop::BowTie;
    mayor.mouth = Portrait::Mouth::Grin;
    Portrait clerk;
    clerk.background = Hex(0xffb36b), clerk.rays = false, clerk.hat = Portrait::Hat::Cap, clerk.hatColor = ink::kGreen;
    clerk.hair = Portrait::Hair::Ponytail, clerk.hairColor = Hex(0x8a4b2a), clerk.shirt = ink::kGreen, clerk.freckles = true;
    clerk.prop = Portrait::Prop::Clipboard, clerk.mouth = Portrait::Mouth::Open;
    out.push_back({"UI/Icon/guide_mayor", {192, 192}, {200, 200}, {}, [mayor](VectorPainter& p) { PaintPortrait(p, mayor, 192.0f); }});
    out.push_back({"UI/Icon/guide_clerk", {192, 192}, {200, 200}, {}, [clerk](VectorPainter& p) { PaintPortrait(p, clerk, 192.0f); }});
}

}  // namespace wm::art
