// FaceArt: cartoon head-and-shoulders portraits on a round badge, made from a few choices of
// hair, hat, eyes, mouth and a prop, for the street's visiting stars and the guide's speakers.
#pragma once

#include "scene/art/IconStyle.h"

namespace wm::art {

struct Portrait {
    enum class Hair { Bald, Short, Spiky, Long, Bun, Afro, Mohawk, Ponytail, Curly, SidePart, Pigtails };
    enum class Hat { None, Chef, Top, Cap, Beret, Headband, Crown, Helmet };
    enum class Eyes { Dots, Happy, Wink, Sunglasses, Glasses, Lashes };
    enum class Mouth { Smile, Open, Grin, Sing };
    enum class Prop { None, Microphone, Football, Brush, Violin, Controller, Spoon, Skateboard, Book, Puppet, Guitar, Medal, Record, Wand, BowTie, Clipboard };

    glm::vec4 background = ink::kSky;
    glm::vec4 skin = Hex(0xffd2a6);
    Hair hair = Hair::Short;
    glm::vec4 hairColor = Hex(0x5a3a2a);
    Hat hat = Hat::None;
    glm::vec4 hatColor = ink::kRed;
    Eyes eyes = Eyes::Dots;
    Mouth mouth = Mouth::Smile;
    glm::vec4 shirt = ink::kBlue;
    Prop prop = Prop::None;
    glm::vec4 propColor = ink::kGold;
    bool moustache = false, beard = false, blush = true, clownNose = false, freckles = false, earrings = false, headphones = false;
    bool rays = true;  // a sunburst behind the head, for stars
};

// Paints `portrait` filling a size x size canvas.
void PaintPortrait(VectorPainter& p, const Portrait& portrait, float size);

}  // namespace wm::art
