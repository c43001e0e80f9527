// What every shader knows about the camera, the sky and the lights. Mirrors `ViewUniforms` in the engine.
// Colours in this block are linear; material and vertex colours arrive as sRGB.

#define MAX_CASCADES 3
#define MAX_LIGHTS 16

struct LocalLight {
    vec4 position;   // w: 1 / range squared
    vec4 color;      // w: offset of the cone's falloff
    vec4 direction;  // w: scale of the cone's falloff
};

layout(std140) uniform View {
    mat4 viewProjection;
    mat4 clipToDirection;  // From a point on the screen to the way the sky is seen there.
    mat4 shadowMatrices[MAX_CASCADES];
    vec4 shadowTexelSizes;  // xyz: metres per texel of each cascade; w: the map's size in texels
    vec4 shadowSettings;    // x: cascades; y: strength; z: distance; w: 1 for the wide filter
    vec4 cameraPosition;    // w: seconds of game time
    vec4 viewportSize;      // xy: pixels; z: exposure; w: number of local lights
    vec4 toSun;
    vec4 sunColor;
    vec4 ambientSky;
    vec4 ambientGround;
    vec4 skyZenith;   // w: cloud cover
    vec4 skyHorizon;  // w: how far the clouds have drifted
    vec4 fogColor;
    vec4 fogSettings;  // x: start in metres; y: density
    LocalLight lights[MAX_LIGHTS];
};

vec3 toLinear(vec3 color)
{
    return color * (color * (color * 0.305306011 + 0.682171111) + 0.012522878);
}

vec3 toSrgb(vec3 color)
{
    return max(1.055 * pow(max(color, 0.0), vec3(1.0 / 2.4)) - 0.055, 0.0);
}

// Leaves the palette as painted up to the knee, then rolls highlights off towards white.
vec3 toneMap(vec3 color)
{
    const float knee = 0.78;
    color *= viewportSize.z;
    float peak = max(color.r, max(color.g, color.b));
    if (peak <= knee) return color;
    float shoulder = 1.0 - knee;
    float mapped = 1.0 - shoulder * shoulder / (peak + shoulder - knee);
    float bleach = 1.0 - 1.0 / (0.2 * (peak - mapped) + 1.0);
    return mix(color * (mapped / peak), vec3(mapped), bleach);
}

// The haze in a direction: the sky meets it at the horizon, so distant things melt into the sky.
vec3 hazeColor(vec3 direction)
{
    float towardsSun = max(dot(direction, toSun.xyz), 0.0);
    towardsSun *= towardsSun;
    return fogColor.rgb + sunColor.rgb * (0.12 * towardsSun * towardsSun);
}

// Sets in gently, so that the middle distance keeps its contrast.
float fogAmount(float distanceToCamera)
{
    float thickness = max(distanceToCamera - fogSettings.x, 0.0) * fogSettings.y;
    return 1.0 - exp(-thickness * sqrt(thickness));
}
