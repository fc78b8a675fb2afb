// SuperstarPictures: the 21 visiting stars "UI/superstar/0".."20", in the order of their lines
// in the language table (pop singer, chef, magician, ... fireworks), each a portrait of its own.
#include <cmath>

#include "scene/art/FaceArt.h"
#include "scene/art/IconFamilies.h"

namespace wm::art {

namespace {

using P = Portrait;

// Starts from default portraits and sets just the fields in which a star differs, so a field
// missing from a block keeps Portrait's default. The index in the list becomes the number in the
// picture's path, so reordering the blocks' indices changes which star a path shows.
std::vector<Portrait> Stars() {
    // The list gets its full length before references into it are taken; growing it later could
    // move the elements and leave those references dangling. Index 20 is written below without a
    // check, so kSuperstarPictures must be at least 21. A larger value would add plain default
    // portraits at the end.
    std::vector<Portrait> s(IconArt::kSuperstarPictures);
    auto& pop = s[0];
    // The assignments are joined by commas into one statement and run from left to right, with the
    // same result as separate statements.
    pop.background = ink::kPink, pop.hair = P::Hair::Long, pop.hairColor = Hex(0xff5fa2), pop.mouth = P::Mouth::Sing;
    pop.eyes = P::Eyes::Lashes, pop.earrings = true, pop.shirt = ink::kPurple, pop.prop = P::Prop::Microphone;
    auto& chef = s[1];
    // No hair style is set here, just a hair colour; the painter and the skater below do the same.
    chef.background = ink::kOrange, chef.hat = P::Hat::Chef, chef.moustache = true, chef.hairColor = Hex(0x3a2a22);
    chef.shirt = Hex(0xf4f6fb), chef.prop = P::Prop::Spoon, chef.eyes = P::Eyes::Happy, chef.mouth = P::Mouth::Grin;
    auto& magician = s[2];
    magician.background = ink::kPurple, magician.hat = P::Hat::Top, magician.hatColor = Hex(0x2b2540), magician.propColor = ink::kRed;
    magician.hair = P::Hair::Short, magician.hairColor = Hex(0x1f1a2e), magician.shirt = Hex(0x2b2540), magician.beard = true;
    magician.eyes = P::Eyes::Wink, magician.prop = P::Prop::Wand;
    auto& football = s[3];
    football.background = ink::kGreen, football.hair = P::Hair::Spiky, football.hairColor = Hex(0x6b3f22), football.skin = Hex(0xc98a5e);
    football.shirt = Hex(0xffffff), football.prop = P::Prop::Football, football.mouth = P::Mouth::Grin;
    // No prop is set for this star, nor for the model, the opera singer and the fireworks star.
    auto& dancer = s[4];
    dancer.background = ink::kTeal, dancer.hat = P::Hat::Cap, dancer.hatColor = ink::kRed, dancer.hair = P::Hair::Bald;
    dancer.skin = Hex(0x8d5a3b), dancer.shirt = ink::kGold, dancer.mouth = P::Mouth::Open, dancer.eyes = P::Eyes::Happy;
    auto& movie = s[5];
    movie.background = ink::kGold, movie.hair = P::Hair::SidePart, movie.hairColor = Hex(0xffd45c), movie.eyes = P::Eyes::Sunglasses;
    movie.shirt = Hex(0x2b2540), movie.prop = P::Prop::BowTie, movie.propColor = ink::kRed, movie.mouth = P::Mouth::Grin;
    // The one star that turns blush off; the rest keep the default for it.
    auto& rock = s[6];
    rock.background = Hex(0xc0392b), rock.hair = P::Hair::Mohawk, rock.hairColor = Hex(0x9a63ff), rock.eyes = P::Eyes::Sunglasses;
    rock.shirt = Hex(0x2a2636), rock.prop = P::Prop::Guitar, rock.propColor = ink::kRed, rock.mouth = P::Mouth::Open, rock.blush = false;
    auto& painter = s[7];
    painter.background = ink::kSky, painter.hat = P::Hat::Beret, painter.hatColor = ink::kRed, painter.moustache = true;
    painter.hairColor = Hex(0x2e2a3a), painter.shirt = Hex(0xf4f0e6), painter.prop = P::Prop::Brush, painter.propColor = ink::kBlue;
    auto& comedian = s[8];
    comedian.background = Hex(0xffd23f), comedian.hair = P::Hair::Curly, comedian.hairColor = Hex(0xff7b2e), comedian.eyes = P::Eyes::Glasses;
    comedian.mouth = P::Mouth::Grin, comedian.shirt = ink::kGreen, comedian.prop = P::Prop::BowTie, comedian.propColor = ink::kPurple;
    auto& model = s[9];
    model.background = Hex(0xe04fd0), model.hair = P::Hair::Bun, model.hairColor = Hex(0x1f1a2e), model.eyes = P::Eyes::Lashes;
    model.earrings = true, model.skin = Hex(0xe8b48a), model.shirt = Hex(0xffffff);
    auto& dj = s[10];
    dj.background = Hex(0x4a3fb8), dj.hair = P::Hair::Afro, dj.hairColor = Hex(0x2a1d18), dj.skin = Hex(0x7a4a30), dj.headphones = true;
    dj.shirt = ink::kTeal, dj.prop = P::Prop::Record, dj.propColor = ink::kGold, dj.mouth = P::Mouth::Grin;
    auto& writer = s[11];
    writer.background = Hex(0xb98a5a), writer.hair = P::Hair::SidePart, writer.hairColor = Hex(0xc9ccd6), writer.eyes = P::Eyes::Glasses;
    writer.beard = true, writer.shirt = Hex(0x5d7a4a), writer.prop = P::Prop::Book, writer.propColor = ink::kRed;
    auto& opera = s[12];
    opera.background = Hex(0x9b1d3a), opera.hair = P::Hair::Curly, opera.hairColor = Hex(0x7a3b1a), opera.hat = P::Hat::Crown;
    opera.hatColor = ink::kRed, opera.mouth = P::Mouth::Sing, opera.shirt = ink::kPink, opera.earrings = true;
    auto& host = s[13];
    host.background = ink::kBlue, host.hair = P::Hair::SidePart, host.hairColor = Hex(0x3a2a22), host.eyes = P::Eyes::Wink;
    host.shirt = Hex(0x30384f), host.prop = P::Prop::Microphone, host.mouth = P::Mouth::Grin;
    auto& skater = s[14];
    skater.background = Hex(0xff7a3d), skater.hat = P::Hat::Helmet, skater.hatColor = ink::kGreen, skater.freckles = true;
    skater.hairColor = Hex(0xc0662b), skater.shirt = ink::kSky, skater.prop = P::Prop::Skateboard, skater.propColor = ink::kPurple;
    skater.mouth = P::Mouth::Open;
    // The one star that sets clownNose.
    auto& clown = s[15];
    clown.background = Hex(0xff5252), clown.hair = P::Hair::Afro, clown.hairColor = Hex(0x3dc4ff), clown.clownNose = true;
    clown.skin = Hex(0xfff0e6), clown.shirt = ink::kGold, clown.prop = P::Prop::BowTie, clown.propColor = ink::kGreen;
    clown.mouth = P::Mouth::Grin, clown.eyes = P::Eyes::Happy;
    auto& violin = s[16];
    violin.background = Hex(0x2a9d8f), violin.hair = P::Hair::Long, violin.hairColor = Hex(0x6b3f22), violin.eyes = P::Eyes::Happy;
    violin.shirt = Hex(0x2b2540), violin.prop = P::Prop::Violin;
    auto& runner = s[17];
    runner.background = Hex(0x9bd848), runner.hat = P::Hat::Headband, runner.hatColor = ink::kRed, runner.hair = P::Hair::Short;
    runner.hairColor = Hex(0x2a1d18), runner.skin = Hex(0xa8704a), runner.shirt = ink::kOrange, runner.prop = P::Prop::Medal;
    runner.mouth = P::Mouth::Open;
    auto& gamer = s[18];
    gamer.background = Hex(0x6a3cff), gamer.hair = P::Hair::Spiky, gamer.hairColor = Hex(0x2ee6a8), gamer.headphones = true;
    gamer.eyes = P::Eyes::Glasses, gamer.shirt = Hex(0x2a2636), gamer.prop = P::Prop::Controller;
    auto& puppeteer = s[19];
    puppeteer.background = Hex(0xf39c12), puppeteer.hair = P::Hair::Pigtails, puppeteer.hairColor = Hex(0xb5472a);
    puppeteer.freckles = true, puppeteer.shirt = ink::kTeal, puppeteer.prop = P::Prop::Puppet, puppeteer.propColor = ink::kPurple;
    // AddSuperstarPictures picks out this star by the number 20 to add its bursts. If it moves to
    // another index, that test has to move with it, or the bursts land on another portrait.
    auto& fireworks = s[20];
    fireworks.background = Hex(0x1f2a6b), fireworks.hair = P::Hair::Ponytail, fireworks.hairColor = Hex(0xffc83d);
    fireworks.hat = P::Hat::Helmet, fireworks.hatColor = ink::kOrange, fireworks.shirt = ink::kRed, fireworks.eyes = P::Eyes::Happy;
    fireworks.mouth = P::Mouth::Open;
    return s;
}

// Bursts in the night sky behind the fireworks star.
void Bursts(VectorPainter& p) {
    // The centres are fixed points in the 192-unit picture. With rays reaching 18 units the
    // furthest one ends at x 178, so the bursts stay inside the edges.
    const glm::vec2 centres[] = {{44, 44}, {150, 40}, {160, 110}};
    // Paired with the centres by index. A further burst needs an entry in both lists and a higher
    // bound in the loop below, which is written as 3.
    const glm::vec4 colors[] = {ink::kGold, ink::kPink, ink::kTeal};
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 10; ++k) {
            // Ten steps of 36 degrees. The last is at 324, so the first ray is not drawn twice.
            float a = 6.2831853f * float(k) / 10.0f;
            glm::vec2 d(std::cos(a), std::sin(a));
            // The ray starts 7 units out, leaving the middle of the burst open. For the first
            // burst, k = 0 gives a line from (51, 44) to (62, 44).
            p.Line(centres[i] + d * 7.0f, centres[i] + d * 18.0f, 3.5f, colors[i]);
        }
}

}  // namespace

// Appends one picture per portrait, in list order, and leaves what is already in `out` alone.
void AddSuperstarPictures(std::vector<IconPicture>& out) {
    const auto stars = Stars();
    for (std::size_t i = 0; i < stars.size(); ++i) {
        // Index 3 becomes "UI/superstar/3". The painter starts out null and is set in the next
        // statement, before the picture is handed over.
        IconPicture picture{"UI/superstar/" + std::to_string(i), {192, 192}, {160, 160}, {}, nullptr};
        // The portrait is copied into the painter because `stars` is a local that is gone once
        // this function returns, while the painter is kept in the list and called later. The flag
        // is worked out now for the same reason: `i` will not exist by then.
        picture.paint = [star = stars[i], fireworks = i == 20](VectorPainter& p) {
            // 192 matches the picture's size given above, and Bursts relies on the same scale. The
            // portrait is painted first, so the bursts go over it.
            PaintPortrait(p, star, 192.0f);
            if (fireworks) Bursts(p);
        };
        // Moved, since the picture is not used again and a copy would duplicate the portrait held
        // by its painter.
        out.push_back(std::move(picture));
    }
}

}  // namespace wm::art
