/*
 * Holds the GLSL text of four vertex and fragment pairs, for meshes, particles, the sky and the
 * UI, as string constants. A vertex stage's outputs reach its fragment stage by name, so the two
 * must be edited together. RL_GLSL_BEND and RL_GLSL_FOG paste shared functions into the mesh and
 * particle programs by literal concatenation and are undefined again at the end of the header.
 * Bend shifts only x and y in view space, so the depth handed to the fog is the same before and
 * after it.
 */
#pragma once
// GLSL bodies of the renderer's programs. The version line is prepended at compile time
// ("#version 300 es" or "#version 330 core"), so the same text serves GLES 3.0 and GL 3.3.
namespace rl::gl_shaders {

// The curved world: view-space shift growing with the square of the depth past the bias.
#define RL_GLSL_BEND                                                        \
    "vec4 Bend(vec4 viewPos, vec4 curve) {\n"                               \
    "    vec2 past = max(vec2(-viewPos.z) - curve.zw, vec2(0.0));\n"        \
    "    viewPos.xy += curve.xy * past * past;\n"                           \
    "    return viewPos;\n"                                                 \
    "}\n"

// Linear fog by view depth: with start 10, end 60 and strength 1, uFog is (10, 0.02, 1) and a
// depth of 35 gives (35 - 10) * 0.02 = 0.5. The clamp holds nearer points at 0 and farther ones at
// the strength.
#define RL_GLSL_FOG                                                                  \
    "uniform vec4 uFogColor;\n"                                                      \
    "uniform vec3 uFog;\n" /* start, 1 / (end - start), strength (0: none) */        \
    "float FogAmount(float depth) {\n"                                               \
    "    return clamp((depth - uFog.x) * uFog.y, 0.0, 1.0) * uFog.z;\n"              \
    "}\n"

// The model matrix arrives as four column attributes, so it can change per instance without a
// uniform update. Bending sits between view and projection because the shift depends on view
// depth: with curve.w = 20, a point 50 deep moves by curve.y * 30 * 30 in y. The cofactor matrix
// carries the sign of the determinant, so a mirrored model would turn its normals inward without
// the negation. vNormal is not unit length; the fragment stage normalises it.
inline constexpr const char* kMeshVertex =
    "layout(location = 0) in vec3 aPosition;\n"
    "layout(location = 1) in vec3 aNormal;\n"
    "layout(location = 2) in vec4 aColor;\n"
    "layout(location = 3) in vec2 aUv;\n"
    "layout(location = 4) in vec4 aModel0;\n"
    "layout(location = 5) in vec4 aModel1;\n"
    "layout(location = 6) in vec4 aModel2;\n"
    "layout(location = 7) in vec4 aModel3;\n"
    "uniform mat4 uView;\n"
    "uniform mat4 uProj;\n"
    "uniform vec4 uCurve;\n"
    "out vec3 vNormal;\n"
    "out vec4 vColor;\n"
    "out vec2 vUv;\n"
    "out float vDepth;\n" RL_GLSL_BEND
    "void main() {\n"
    "    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);\n"
    "    vec4 viewPos = uView * (model * vec4(aPosition, 1.0));\n"
    "    vDepth = -viewPos.z;\n"
    "    gl_Position = uProj * Bend(viewPos, uCurve);\n"
    // Normals by the cofactor matrix: the inverse transpose up to scale, no inverse() per vertex.
    "    vec3 a = model[0].xyz;\n"
    "    vec3 b = model[1].xyz;\n"
    "    vec3 c = model[2].xyz;\n"
    "    vec3 n = mat3(cross(b, c), cross(c, a), cross(a, b)) * aNormal;\n"
    "    vNormal = dot(a, cross(b, c)) < 0.0 ? -n : n;\n"
    "    vColor = aColor;\n"
    "    vUv = aUv;\n"
    "}\n";

// Compiled twice: with RL_TEXTURED for materials with a "_MainTex", without for the rest (cheaper per pixel).
inline constexpr const char* kMeshFragment =
    "in vec3 vNormal;\n"
    "in vec4 vColor;\n"
    "in vec2 vUv;\n"
    "in float vDepth;\n"
    "uniform vec4 uColor;\n"
    "uniform sampler2D uMainTex;\n"
    "uniform vec2 uShade;\n"  // x: lit (1) or unlit (0); y: emission
    "uniform vec3 uSunDir;\n"
    "uniform vec3 uSunColor;\n"
    "uniform vec3 uAmbient;\n" RL_GLSL_FOG
    "layout(location = 0) out vec4 oColor;\n"
    "void main() {\n"
    "#ifdef RL_TEXTURED\n"
    "    vec4 base = vColor * uColor * texture(uMainTex, vUv);\n"
    "#else\n"
    "    vec4 base = vColor * uColor;\n"
    "#endif\n"
    "    vec3 rgb = base.rgb;\n"
    "    if (uShade.x > 0.5) {\n"
    "        vec3 n = normalize(vNormal);\n"
    "        if (!gl_FrontFacing) n = -n;\n"
    "        float ndl = max(dot(n, uSunDir), 0.0);\n"
    "        rgb = mix(rgb * (uAmbient + uSunColor * ndl), rgb, uShade.y);\n"
    "    }\n"
    "    float f = FogAmount(vDepth);\n"
    "    oColor = vec4(mix(rgb, uFogColor.rgb, f), base.a * mix(1.0, uFogColor.a, f));\n"
    "}\n";

// Builds a quad without corner attributes: gl_VertexID 0 to 3 gives (-0.5, -0.5), (0.5, -0.5),
// (-0.5, 0.5), (0.5, 0.5), the order of a triangle strip, so position and colour must advance per
// instance. The centre is bent first and the corner added in view space, which keeps the quad
// facing the camera and unsheared.
inline constexpr const char* kParticleVertex =
    "layout(location = 0) in vec4 aPosSize;\n"
    "layout(location = 1) in vec4 aColor;\n"
    "uniform mat4 uView;\n"
    "uniform mat4 uProj;\n"
    "uniform vec4 uCurve;\n"
    "out vec2 vCorner;\n"
    "out vec2 vUv;\n"
    "out vec4 vColor;\n"
    "out float vDepth;\n" RL_GLSL_BEND
    "void main() {\n"
    "    vec2 corner = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1)) - 0.5;\n"
    "    vec4 viewPos = Bend(uView * vec4(aPosSize.xyz, 1.0), uCurve);\n"
    "    vDepth = -viewPos.z;\n"
    "    viewPos.xy += corner * aPosSize.w;\n"
    "    gl_Position = uProj * viewPos;\n"
    "    vCorner = corner * 2.0;\n"
    "    vUv = vec2(corner.x + 0.5, 0.5 - corner.y);\n"
    "    vColor = aColor;\n"
    "}\n";

// Without a texture the alpha falls off smoothly from the centre: halfway out a = 0.5 and the
// factor is 0.5, three quarters out a = 0.25 and it is about 0.16. The quad's corners lie at
// distance 1.41, where the clamp gives 0, so no square edge shows.
inline constexpr const char* kParticleFragment =
    "in vec2 vCorner;\n"
    "in vec2 vUv;\n"
    "in vec4 vColor;\n"
    "in float vDepth;\n"
    "uniform vec4 uColor;\n"
    "uniform sampler2D uMainTex;\n"
    "uniform float uUseTexture;\n" RL_GLSL_FOG
    "layout(location = 0) out vec4 oColor;\n"
    "void main() {\n"
    "    vec4 c = vColor * uColor;\n"
    "    if (uUseTexture > 0.5) {\n"
    "        c *= texture(uMainTex, vUv);\n"
    "    } else {\n"
    "        float a = clamp(1.0 - length(vCorner), 0.0, 1.0);\n"
    "        c.a *= a * a * (3.0 - 2.0 * a);\n"
    "    }\n"
    "    float f = FogAmount(vDepth);\n"
    "    oColor = vec4(mix(c.rgb, uFogColor.rgb, f), c.a * mix(1.0, uFogColor.a, f));\n"
    "}\n";

// One triangle from three vertex IDs and no buffers: (-1, -1), (3, -1), (-1, 3) cover the whole
// screen. Its depth equals the usual clear value of 1, so a depth test has to accept equal values.
inline constexpr const char* kSkyVertex =
    "out vec2 vNdc;\n"
    "void main() {\n"
    "    vec2 p = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID >> 1) * 4 - 1));\n"
    "    vNdc = p;\n"
    "    gl_Position = vec4(p, 1.0, 1.0);\n"  // on the far plane: drawn only where nothing else is
    "}\n";

// The height e is the sine of the elevation: the upper gradient is complete at e = 0.3125, about
// 18 degrees up, the lower one at 1/6 below the horizon. The azimuth multipliers in the cloud
// sines must stay whole numbers, or the bands would show a seam where atan jumps from pi to -pi.
inline constexpr const char* kSkyFragment =
    "in vec2 vNdc;\n"
    "uniform mat4 uInvViewProj;\n"  // camera rotation only: NDC to a world direction
    "uniform vec4 uTop;\n"
    "uniform vec4 uHorizon;\n"
    "uniform vec4 uBottom;\n"
    "uniform vec4 uSun;\n"
    "uniform vec4 uCloud;\n"
    "uniform float uRotation;\n"  // radians about y
    "layout(location = 0) out vec4 oColor;\n"
    "void main() {\n"
    "    vec4 far = uInvViewProj * vec4(vNdc, 1.0, 1.0);\n"
    "    vec3 d = normalize(far.xyz / far.w);\n"
    "    float cr = cos(uRotation), sr = sin(uRotation);\n"
    "    d = vec3(cr * d.x - sr * d.z, d.y, sr * d.x + cr * d.z);\n"
    "    float e = d.y;\n"
    "    vec3 col = e > 0.0 ? mix(uHorizon.rgb, uTop.rgb, pow(clamp(e * 3.2, 0.0, 1.0), 0.8))\n"
    "                       : mix(uHorizon.rgb, uBottom.rgb, clamp(-e * 6.0, 0.0, 1.0));\n"
    // A low sun ahead on the left: a small disc and a soft halo.
    "    float s = max(dot(d, normalize(vec3(-0.45, 0.12, 1.0))), 0.0);\n"
    "    col = mix(col, uSun.rgb, smoothstep(0.9985, 0.9990, s) * 0.95);\n"
    "    col += uSun.rgb * pow(s, 48.0) * 0.25;\n"
    // Flat-bottomed cloud bands that turn with the sky.
    "    float az = atan(d.x, d.z);\n"
    "    float n = sin(az * 5.0 + 1.7) + 0.55 * sin(az * 11.0 + 0.4) + 0.3 * sin(az * 23.0 - 1.1);\n"
    "    float top = 0.05 + 0.07 * clamp(n - 0.6, 0.0, 1.0) + 0.015 * sin(az * 47.0);\n"
    "    float cloud = step(0.6, n) * smoothstep(0.035, 0.045, e) * (1.0 - smoothstep(top - 0.006, top, e));\n"
    "    col = mix(col, uCloud.rgb, cloud * 0.85);\n"
    "    oColor = vec4(col, 1.0);\n"
    "}\n";

// Maps pixels to clip space: on an 800 x 600 screen (400, 150) becomes (0, -0.5). Nothing flips y,
// so y = 0 is the bottom edge.
inline constexpr const char* kUiVertex =
    "layout(location = 0) in vec2 aPosition;\n"
    "layout(location = 1) in vec2 aUv;\n"
    "layout(location = 2) in vec4 aColor;\n"
    "uniform vec2 uScreen;\n"
    "out vec2 vUv;\n"
    "out vec4 vColor;\n"
    "void main() {\n"
    "    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);\n"
    "    vUv = aUv;\n"
    "    vColor = aColor;\n"
    "}\n";

// In coverage mode the red channel becomes the alpha, so a texel of 0.5 under a vertex alpha of
// 0.8 ends at 0.4.
inline constexpr const char* kUiFragment =
    "in vec2 vUv;\n"
    "in vec4 vColor;\n"
    "uniform sampler2D uTexture;\n"
    "uniform float uCoverage;\n"  // 1: an R8 coverage texture, drawn as white with alpha
    "layout(location = 0) out vec4 oColor;\n"
    "void main() {\n"
    "    vec4 t = texture(uTexture, vUv);\n"
    "    if (uCoverage > 0.5) t = vec4(1.0, 1.0, 1.0, t.r);\n"
    "    oColor = vColor * t;\n"
    "}\n";

#undef RL_GLSL_BEND
#undef RL_GLSL_FOG

}  // namespace rl::gl_shaders
