// The renderer's GLSL bodies (no version line; see ShaderProgram). Kept to what GLSL ES 3.00
// accepts too: explicit attribute and output locations, texture(), no implicit int-float mixing.
#pragma once

#include <string_view>

namespace wm::shaders {

// Lit low-poly meshes: per-vertex colour × instance colour; the sun, a sky/ground ambient and a
// darkening of walls near the ground that stands in for ambient occlusion.
extern const std::string_view kMeshVertex;
extern const std::string_view kMeshFragment;
// Soft round shadow blobs lying on the ground under things that stand on it.
extern const std::string_view kBlobVertex;
extern const std::string_view kBlobFragment;
// Camera-facing particle discs.
extern const std::string_view kParticleVertex;
extern const std::string_view kParticleFragment;
// UI triangles (clipped on the CPU); the fragment body is built with UI_SHADE defined as 0 (images),
// 1 (glyphs from a single-channel page) or 2 (plain colour), and UI_GREY as 1 for the grey
// material, else 0.
extern const std::string_view kUiVertex;
extern const std::string_view kUiFragment;

}  // namespace wm::shaders
