// GLSL bodies of the renderer.
#include "engine/render/ShaderSources.h"

namespace wm::shaders {

// Every face of our meshes is flat (one normal for all its corners), so the light is the same at
// each corner and is worked out per vertex: the software rasteriser pays per pixel, and a pixel
// then only darkens the foot of walls.
const std::string_view kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
layout(location = 7) in vec4 iColor;
layout(location = 8) in float aGlow;
uniform mat4 uViewProjection;
uniform float uGlow;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uSky;
uniform vec3 uGround;
out vec4 vLit;
out float vWalls;
out float vHeight;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    vec3 n = normalize(mat3(model) * aNormal);
    vec4 color = aColor * iColor;
    // Half-Lambert keeps faces turned from the sun readable instead of black.
    float sun = max(dot(n, uToLight), 0.0);
    float soft = 0.15 + 0.85 * sun;
    vec3 ambient = mix(uGround, uSky, n.y * 0.5 + 0.5);
    vec3 lit = color.rgb * (ambient + uLightColor * soft);
    // At night lamp heads and windows shine with their own colour warmed toward lamplight,
    // whatever the tint does to the faces around them.
    float shine = aGlow * uGlow;
    vec3 lamp = mix(color.rgb, vec3(1.0, 0.82, 0.45), 0.55) * 1.1;
    vLit = vec4(mix(lit, lamp, shine), color.a);
    vWalls = (1.0 - abs(n.y)) * 0.35 * (1.0 - shine);
    vHeight = world.y;
    gl_Position = uViewProjection * world;
}
)";

// vWalls is 0.35 on an upright face that does not glow and 0 on a level one, so floors and roofs
// are left alone. The darkening fades out over the first 0.4 units of height: such a wall keeps
// 0.65 of its light at height 0, 0.825 at 0.2 and all of it from 0.4 up.
const std::string_view kMeshFragment = R"(
in vec4 vLit;
in float vWalls;
in float vHeight;
layout(location = 0) out vec4 fragColor;
void main() {
    // Walls darken towards the ground they stand on.
    float occlusion = 1.0 - vWalls * (1.0 - clamp(vHeight * 2.5, 0.0, 1.0));
    fragColor = vec4(vLit.rgb * occlusion, vLit.a);
}
)";

// The corner is scaled by the radii along x and z only, so the blob lies level at its centre's
// height. vLocal stays unscaled, which turns the fragment shader's circle into an ellipse: with
// radii (2, 1), corner (1, -1) moves by (2, 0, -1) but still reads as (1, -1).
const std::string_view kBlobVertex = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec3 iCentre;
layout(location = 2) in vec2 iRadii;
uniform mat4 uViewProjection;
out vec2 vLocal;
void main() {
    vLocal = aCorner;
    vec3 world = iCentre + vec3(aCorner.x * iRadii.x, 0.0, aCorner.y * iRadii.y);
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// Alpha holds at uStrength up to r 0.35 and reaches 0 at r 1, passing half strength at 0.675.
// Beyond the circle it stays 0, so the quad's corners add nothing under alpha blending and need no
// discard.
const std::string_view kBlobFragment = R"(
in vec2 vLocal;
uniform float uStrength;
uniform vec3 uColor;
layout(location = 0) out vec4 fragColor;
void main() {
    float r = length(vLocal);
    float a = (1.0 - smoothstep(0.35, 1.0, r)) * uStrength;
    // Black for shadows blended over the ground; lamplight for pools added onto it.
    fragColor = vec4(uColor, a);
}
)";

// The w of iPositionSize is the full width, hence the half: with unit-length uRight and uUp, size
// 2 puts corner (1, 0) one unit from the centre. The two axes must follow the camera, or the discs
// stop facing it.
const std::string_view kParticleVertex = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 iPositionSize;
layout(location = 2) in vec4 iColor;
uniform mat4 uViewProjection;
uniform vec3 uRight;
uniform vec3 uUp;
out vec2 vLocal;
out vec4 vColor;
void main() {
    vLocal = aCorner;
    vColor = iColor;
    vec3 world = iPositionSize.xyz + (uRight * aCorner.x + uUp * aCorner.y) * (iPositionSize.w * 0.5);
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// The disc is solid up to r 0.5 and fades to nothing at 1, with half its alpha at 0.75. Pixels
// outside the circle are discarded, so they write neither colour nor depth.
const std::string_view kParticleFragment = R"(
in vec2 vLocal;
in vec4 vColor;
layout(location = 0) out vec4 fragColor;
void main() {
    float r = length(vLocal);
    if (r > 1.0) discard;
    fragColor = vec4(vColor.rgb, vColor.a * (1.0 - smoothstep(0.5, 1.0, r)));
}
)";

// Maps pixels to clip space without flipping y: on an 800 by 600 screen (0, 0) becomes (-1, -1)
// and (400, 150) becomes (0, -0.5), so y must rise upwards in the incoming vertices. uScreen must
// not be zero. Depth is the same for every vertex and cannot tell which triangle is in front.
const std::string_view kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// One program per UI_SHADE and UI_GREY (the renderer defines them): the software rasteriser runs
// only the sampling a run needs, none for plain colour, and greys only the pixels of grey images.
const std::string_view kUiFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
layout(location = 0) out vec4 fragColor;
void main() {
#if UI_SHADE == 0
    vec4 c = texture(uTexture, vUv) * vColor;
#elif UI_SHADE == 1
    vec4 c = vec4(vColor.rgb, vColor.a * texture(uTexture, vUv).r);
#else
    vec4 c = vColor;
#endif
#if UI_GREY
    // Grey the tinted colour, not the texture alone: a white sprite takes all its colour from the
    // tint.
    c.rgb = vec3(dot(c.rgb, vec3(0.299, 0.587, 0.114)));
#endif
    fragColor = c;
}
)";

}  // namespace wm::shaders
