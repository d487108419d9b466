/*
 * Moves, lights and colours every surface in two stages. The vertex stage takes points to the
 * world by placement rows, mixed by joint weights when INFLUENCES is above 0, and works out
 * `shade`. The fragment stage multiplies that by the texture and applies one effect. `spot`
 * carries the mesh's own position for noise, or picture coordinates for masks and wipes. Input
 * locations must match `Attribute` in Uploads.cpp, and each switch must be defined, even as 0,
 * since GLSL ES rejects an unknown name in #if.
 */
#pragma once

namespace engine::gl {

/// The one shader that every material and the painter use. `SurfacePrograms` switches its parts on by definitions.
/// Light is worked out per vertex, which suits low-poly models and keeps a software renderer's pixels cheap.
inline constexpr const char* kSurfaceVertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 normalAndGlow;
layout(location = 4) in uvec4 joints;
layout(location = 5) in vec4 weights;

uniform mat4 viewProjection;
uniform vec4 placement[3 * PLACEMENTS];  // Rows of the matrices that take the mesh, or each joint, to the world.
uniform vec4 tint;
uniform float whiten;  // 1 leaves the vertex colours out.
uniform vec4 uvTransform;  // Scale, offset.
uniform vec4 emissionAndRim;
uniform float glow;

uniform vec3 towardsViewer;
uniform vec3 skyLight;
uniform vec3 groundLight;
uniform vec3 rimLight;
uniform vec3 keyLight;
uniform vec3 towardsKey;
uniform vec4 lampPlaces[MAX_LAMPS];  // Position, 1 / range.
uniform vec4 lampLights[MAX_LAMPS];
uniform int lampCount;

out vec4 shade;  // Premultiplied. An opaque surface has its glow in place of alpha.
out vec2 texel;
out vec3 spot;

vec3 lightAt(vec3 point, vec3 normal) {
    vec3 light = mix(groundLight, skyLight, normal.y * 0.5 + 0.5);
    light += keyLight * max(dot(normal, towardsKey) * 0.9 + 0.1, 0.0);
    for (int i = 0; i < lampCount; ++i) {
        vec3 towards = lampPlaces[i].xyz - point;
        float reach = length(towards) + 0.001;
        float fade = max(1.0 - reach * lampPlaces[i].w, 0.0);
        light += lampLights[i].rgb * fade * fade * max(dot(normal, towards) / reach * 0.75 + 0.25, 0.0);
    }
    return sqrt(min(light, 3.0));  // Light adds up linearly; colours are sRGB.
}

void main() {
#if INFLUENCES == 0
    vec4 rowX = placement[0], rowY = placement[1], rowZ = placement[2];
#else
    vec4 rowX = vec4(0.0), rowY = vec4(0.0), rowZ = vec4(0.0);
    for (int i = 0; i < INFLUENCES; ++i) {
        int row = 3 * int(joints[i]);
        rowX += placement[row] * weights[i];
        rowY += placement[row + 1] * weights[i];
        rowZ += placement[row + 2] * weights[i];
    }
#endif
    vec4 local = vec4(position, 1.0);
    vec3 world = vec3(dot(rowX, local), dot(rowY, local), dot(rowZ, local));
    gl_Position = viewProjection * vec4(world, 1.0);

    vec4 paint = vec4(max(color.rgb, whiten), color.a) * tint;
#if LIT || ELECTRICITY
    vec3 normal = normalAndGlow.xyz;
    normal = normalize(vec3(dot(rowX.xyz, normal), dot(rowY.xyz, normal), dot(rowZ.xyz, normal)) + 1e-9);
    float edge = 1.0 - min(abs(dot(normal, towardsViewer)), 1.0);
#endif
#if LIT
    vec3 lit = paint.rgb * lightAt(world, normal);
    float sheen = pow(max(dot(normal, normalize(towardsKey + towardsViewer + 1e-6)), 0.001), 14.0);
    lit += (rimLight * (edge * edge * edge * (normal.y * 0.35 + 0.65)) + keyLight * (sheen * 0.13)) * emissionAndRim.w;
    paint.rgb = mix(lit, paint.rgb * 1.1, normalAndGlow.w) + emissionAndRim.rgb;
#endif
#if OPAQUE
    shade = vec4(paint.rgb, max(normalAndGlow.w, glow));
#else
    shade = vec4(paint.rgb * paint.a, paint.a);
#endif

    texel = uv * uvTransform.xy + uvTransform.zw;
    texel.y = 1.0 - texel.y;  // Pictures are stored top row first.
#if DISSOLVE
    spot = position;
#elif ELECTRICITY
    spot = position;
    shade *= 0.55 + 0.45 * edge;
#elif MASK || WIPE
    spot = vec3(uv.x, 1.0 - uv.y, 0.0);
#endif
}
)";

// An opaque surface takes only the texture's rgb, because its alpha holds glow; others multiply
// all four channels, which fits pictures uploaded premultiplied. Dissolving discards where the
// noise, brought to 0..1, falls below amount * 1.15 - 0.15: at 0.5 the limit is 0.425, and the
// ember colour fades out by 0.143 above it. In a wipe, noise shifts the edge by at most 0.05, so a
// front at -0.2 hides the whole picture and one at 1.2 shows it all without an edge. An additive
// surface gets its glow last, from the brightest channel after all effects.
inline constexpr const char* kSurfaceFragmentSource = R"(
const float SHARPEN = -0.5;  // Keeps to a mipmap level until it is shown at half its size.

uniform sampler2D mainTexture;
uniform sampler2D maskTexture;
uniform float glow;
uniform vec4 effect;       // What each shader needs; see `effectOf`.
uniform vec4 effectExtra;

in vec4 shade;
in vec2 texel;
in vec3 spot;
out vec4 result;

// Smooth noise in -1..1 from folded triangle waves: no texture and no trigonometry.
float noise(vec3 at) {
    vec3 wave = abs(fract(at) * 2.0 - 1.0);
    wave = wave * wave * (3.0 - 2.0 * wave);
    wave = abs(fract(at.zxy * 0.73 + wave.yzx * 0.61 + wave * 0.29) * 2.0 - 1.0);
    return dot(wave, vec3(2.0 / 3.0)) - 1.0;
}

void main() {
    vec4 color = shade;
#if TEXTURED && OPAQUE
    color.rgb *= texture(mainTexture, texel, SHARPEN).rgb;
#elif TEXTURED
    color *= texture(mainTexture, texel, SHARPEN);
#endif

#if DISSOLVE
    float left = noise(spot * effect.y) * 0.5 + 0.5 - (effect.x * 1.15 - 0.15);
    if (left < 0.0) discard;
    float ember = clamp(2.0 - left * 14.0, 0.0, 1.0) * min(effect.x * 20.0, 1.0);
    color = mix(color, vec4(effectExtra.rgb, 1.0), ember);
#elif ELECTRICITY
    vec3 at = spot * effect.x;
    at += abs(fract(at.yzx * 5.3 + at.zxy * 3.7 + effect.y * 4.0) - 0.5) * 0.16;  // Kinks the arcs.
    float strands = abs(noise(at + vec3(0.3, -1.0, 0.2) * effect.y));
    float flicker = noise(at.yzx * effect.z - vec3(0.7, 0.4, -0.5) * effect.y);
    float arc = max(1.0 - strands * effect.w, 0.0) * clamp(0.8 + flicker * 1.5, 0.0, 1.0);
    arc *= arc;
    color *= mix(effectExtra.x, effectExtra.y, arc);
    color.rgb += color.a * arc * arc * 0.45;  // The heart of an arc burns white.
#elif GREY
    color.rgb = vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11)));
#elif MASK
    color *= texture(maskTexture, spot.xy).a;
#elif WIPE
    float behind = effect.x - spot.x + noise(vec3(spot.xy * vec2(9.0, 4.0), 0.0)) * 0.05;
    color.rgb += effectExtra.rgb * (color.a * clamp(1.0 - behind * 8.0, 0.0, 1.0));
    color *= clamp(behind * 30.0, 0.0, 1.0);
#endif

#if ADDITIVE
    color.a = min(max(color.r, max(color.g, color.b)), 1.0) * glow;
#endif
    result = color;
}
)";

}  // namespace engine::gl
