// ArtShapes: the small shape kit every street model is made of, so walls, windows, awnings and
// signs look alike across shops, props and vehicles. Models face -x, toward the camera.
#pragma once

#include <glm/glm.hpp>

#include "engine/render/MeshBuilder.h"

namespace wm::art {

// 0xRRGGBB as an opaque colour; the palette is written the way a painter picks it.
glm::vec4 Rgb(unsigned hex);
// `c` lightened (t > 0) toward white or darkened (t < 0) toward black.
glm::vec4 Shade(const glm::vec4& c, float t);

// How much an upper window shines at night: a little under the shop windows below.
constexpr float kWindowGlow = 0.8f;

// A row of `count` windows with light frames across the -x face at x = `frontX`, centred on z = 0.
void WindowRow(MeshBuilder& b, float frontX, float y, float width, int count, const glm::vec4& glass,
               const glm::vec4& frame);
// A striped awning sloping out from the -x face over the door.
void Awning(MeshBuilder& b, float frontX, float y, float width, const glm::vec4& a, const glm::vec4& c);
// A sign board standing proud of the -x face.
void SignBoard(MeshBuilder& b, float frontX, float y, float width, float height, const glm::vec4& board,
               const glm::vec4& rim);
// A door with its frame on the -x face, standing on the ground.
void Door(MeshBuilder& b, float frontX, float z, float width, float height, const glm::vec4& color);
// A round tree: trunk and a few stacked blobs of leaves, `scale` 1 is 1.4 units tall.
void Tree(MeshBuilder& b, const glm::vec3& at, float scale, const glm::vec4& leaves);
// A pot of flowers, `bloom` its flower colour.
void FlowerPot(MeshBuilder& b, const glm::vec3& at, const glm::vec4& bloom);
// A wheel turning about an axle along x (vehicles drive toward +z); a bar across the hub shows
// it turning.
void Wheel(MeshBuilder& b, const glm::vec3& center, float radius, float width);
// A line of no area on the ground from (-halfX, 0, -halfZ) to (halfX, 0, halfZ): it draws nothing,
// but a model standing on parts of its own (legs, wheels) then reaches the ground and spans its
// footprint, which is what its contact shadow is sized from.
void Footprint(Mesh& mesh, float halfX, float halfZ);
// Leaves out every face that points straight down: the street and its pictures are only ever
// seen from above, so such faces lie on the ground or under another part and cost the
// rasteriser their setup for nothing. Vertices no face uses any more go too.
void DropUndersides(Mesh& mesh);

}  // namespace wm::art
