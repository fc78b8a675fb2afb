// StreetOverlayIcons: the small pictures that float over the street: a shop's level badge and
// upgrade arrows, its offer bubble, capacity seats, and a walker's budget bar with its marks
// (budget spent, robbed, catch the thief).
#include <glm/gtc/constants.hpp>

#include "scene/art/IconFamilies.h"
#include "scene/art/IconSymbols.h"

namespace wm::art {

namespace {

void LevelBack(VectorPainter& p) {
    Path shield;
    // Twelve points between the close radii 25 and 29 make a shallow toothed rim rather than a
    // star.
    shield.Star({32, 32}, 12, 29, 25);
    DropShadow(p, shield, 2, 3);
    Outlined(p, shield, TopLit(ink::kBlue, 4, 60), 4.0f);
    p.Circle({32, 32}, 19, Shade(ink::kBlue, 1.25f));
    p.Ellipse({32, 20}, {14, 6}, glm::vec4(1, 1, 1, 0.35f));
}

void LevelUp(VectorPainter& p) {
    Path disc;
    disc.Circle({32, 32}, 26);
    Outlined(p, disc, TopLit(ink::kGreen, 6, 58), 4.0f);
    // Minus half pi turns the arrow toward smaller y, which is the upper side of the picture.
    Arrow(p, {32, 33}, 36, -glm::half_pi<float>(), glm::vec4(1.0f));
}

// The same arrow without a disc, laid out for a 32-unit picture, so its centre is about half of
// LevelUp's.
void CanLevelUp(VectorPainter& p) { Arrow(p, {16, 17}, 26, -glm::half_pi<float>(), ink::kGreen); }

// The plot's offer bubble: a speech bubble with a coin.
void Offer(VectorPainter& p) {
    Path bubble;
    bubble.RoundRect({6, 6}, {58, 50}, 16);
    // The tail begins at y 48, two units inside the rounded box that ends at 50, so the two shapes
    // overlap without a gap.
    bubble.Add(Path().Polygon({{22, 48}, {34, 48}, {24, 60}}));
    DropShadow(p, bubble, 2, 3);
    Outlined(p, bubble, glm::vec4(1.0f), 4.0f);
    // Box and tail are separate contours, so the outline can also run across their join. This
    // white patch covers that stretch, and so has to follow Outlined.
    p.Fill(Path().Polygon({{24, 46}, {33, 46}, {25, 55}}), glm::vec4(1.0f));
    GoldCoin(p, {32, 28}, 30);
}

void Seat(VectorPainter& p, bool taken) {
    Path disc;
    disc.Circle({12, 12}, 9);
    // The plain colour is wrapped in Paint to give both branches of the choice one type.
    Outlined(p, disc, taken ? TopLit(ink::kGreen, 3, 21) : Paint(Hex(0xe6e9f0)), 3.0f);
    if (taken) p.Circle({12, 10}, 3.5f, glm::vec4(1.0f));
}

void Capsule(VectorPainter& p, glm::vec4 color, float line) {
    Path bar;
    // The bar is 12 units high with a corner radius of 6, so its ends are half circles. The bar's
    // back and its filling share this shape and differ in colour and line width.
    bar.RoundRect({2, 2}, {62, 14}, 6);
    Outlined(p, bar, TopLit(color, 2, 14, 0.25f), line);
}

void Robbed(VectorPainter& p) {
    Path disc;
    disc.Circle({32, 32}, 25);
    Outlined(p, disc, TopLit(ink::kRed, 6, 58), 4.0f);
    // The stroke ends at y 36 and the dot starts at 41.5, which keeps the two parts of the
    // exclamation mark apart.
    p.Line({32, 17}, {32, 36}, 8, glm::vec4(1.0f));
    p.Circle({32, 46}, 4.5f, glm::vec4(1.0f));
}

// A police shield with a star: tap it to catch the thief.
void Catch(VectorPainter& p) {
    Path shield;
    // The two sides mirror each other about x 32: 56 pairs with 8, and 46 with 18. A point moved
    // on one side needs its twin moved too. Close adds the last edge, from (8, 14) back to the
    // top.
    shield.MoveTo({32, 5}).LineTo({56, 14}).CubicTo({56, 38}, {46, 52}, {32, 60}).CubicTo({18, 52}, {8, 38}, {8, 14}).Close();
    DropShadow(p, shield, 2, 3);
    Outlined(p, shield, TopLit(ink::kBlue, 5, 60), 4.0f);
    p.Fill(Path().Star({32, 31}, 5, 14, 6), TopLit(ink::kGold, 17, 45));
}

// For pictures that leave the fourth field empty. It takes a plain function pointer, so a lambda
// passed here cannot capture anything.
IconPicture Small(std::string path, glm::ivec2 size, glm::vec2 native, void (*paint)(VectorPainter&)) {
    return {std::move(path), size, native, {}, paint};
}

}  // namespace

void AddStreetOverlayIcons(std::vector<IconPicture>& out) {
    out.push_back(Small("UI/Street/levelBack", {64, 64}, {36, 36}, LevelBack));
    out.push_back(Small("UI/Street/levelUp", {64, 64}, {40, 40}, LevelUp));
    out.push_back(Small("UI/Street/canLevelUp", {32, 32}, {16, 16}, CanLevelUp));
    out.push_back(Small("UI/Street/offer", {64, 64}, {48, 48}, Offer));
    out.push_back(Small("UI/Street/seat", {24, 24}, {12, 12}, [](VectorPainter& p) { Seat(p, false); }));
    out.push_back(Small("UI/Street/seatTaken", {24, 24}, {12, 12}, [](VectorPainter& p) { Seat(p, true); }));
    // The two bar pictures are written out in full because they fill the fourth field, which Small
    // leaves empty. Their native sizes, 60 by 10 and 58 by 8, leave one unit round the filling
    // when it is centred on the back.
    out.push_back({"UI/Street/hpBack", {64, 16}, {60, 10}, {7, 0, 7, 0}, [](VectorPainter& p) { Capsule(p, Hex(0x4a4458), 3.0f); }});
    out.push_back({"UI/Street/hp", {64, 16}, {58, 8}, {7, 0, 7, 0}, [](VectorPainter& p) { Capsule(p, Hex(0x8be04e), 0.0f); }});
    out.push_back(Small("UI/Street/spent", {64, 64}, {32, 32}, [](VectorPainter& p) { SmileCoin(p, {32, 31}, 52); }));
    out.push_back(Small("UI/Street/robbed", {64, 64}, {32, 32}, Robbed));
    out.push_back(Small("UI/Street/catch", {64, 64}, {32, 32}, Catch));
}

}  // namespace wm::art
