// IconSymbols: the drawn objects several pictures share (a coin, the smile coin, a gem, a person,
// a shop, a star, a clock, a gift, arrows), each centred on `c` and about `s` across, outlined.
#pragma once

#include "scene/art/IconStyle.h"

namespace wm::art {

void GoldCoin(VectorPainter& p, glm::vec2 c, float s);
void SmileCoin(VectorPainter& p, glm::vec2 c, float s);
void Gem(VectorPainter& p, glm::vec2 c, float s, glm::vec4 color = Hex(0x3fa9ff));
void Person(VectorPainter& p, glm::vec2 c, float s, glm::vec4 shirt, glm::vec4 hair = Hex(0x5a3a2a));
void Shop(VectorPainter& p, glm::vec2 c, float s, glm::vec4 awning);
void StarShape(VectorPainter& p, glm::vec2 c, float s, glm::vec4 color = ink::kGold);
void Clock(VectorPainter& p, glm::vec2 c, float s);
void Gift(VectorPainter& p, glm::vec2 c, float s, glm::vec4 box, glm::vec4 ribbon);
// A fat arrow pointing along `angle` (radians, 0 = right, clockwise on screen).
void Arrow(VectorPainter& p, glm::vec2 c, float s, float angle, glm::vec4 color);
// A plus in a small green disc, for "buy more" badges.
void PlusBubble(VectorPainter& p, glm::vec2 c, float s);
// A tick, white over an ink outline.
void Tick(VectorPainter& p, glm::vec2 c, float s, float weight);

}  // namespace wm::art
