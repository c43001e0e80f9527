// Lighting for the lit family of shaders, which call `shadeSurface(baseColor())`.

#pragma color _Color 1 1 1 1
#pragma color _EmissionColor 0 0 0 1
#pragma float _EmissionStrength 1
#pragma float _Glossiness 0.1
#pragma float _Metallic 0
#pragma texture _EmissionMap
#include "mesh.glsl"

#ifdef FRAGMENT
uniform highp sampler2DArrayShadow shadowMap;
uniform float receivesShadows;

float shadowTap(vec2 texel, float cascade, float depth)
{
    return texture(shadowMap, vec4(texel / shadowTexelSizes.w, cascade, depth));
}

// A tent filter, 5 texels wide, from nine bilinear comparisons.
float wideShadow(vec2 corner, vec2 inTexel, float cascade, float depth)
{
    vec2 w0 = 4.0 - 3.0 * inTexel;
    vec2 w1 = vec2(7.0);
    vec2 w2 = 1.0 + 3.0 * inTexel;
    vec2 p0 = corner + (3.0 - 2.0 * inTexel) / w0 - 2.0;
    vec2 p1 = corner + (3.0 + inTexel) / w1;
    vec2 p2 = corner + inTexel / w2 + 2.0;
    vec3 weightsX = vec3(w0.x, w1.x, w2.x);
    vec3 weightsY = vec3(w0.y, w1.y, w2.y);
    vec3 rowsY = vec3(p0.y, p1.y, p2.y);
    float sum = 0.0;
    for (int row = 0; row < 3; ++row) {
        vec3 taps = vec3(shadowTap(vec2(p0.x, rowsY[row]), cascade, depth),
                         shadowTap(vec2(p1.x, rowsY[row]), cascade, depth),
                         shadowTap(vec2(p2.x, rowsY[row]), cascade, depth));
        sum += weightsY[row] * dot(taps, weightsX);
    }
    return sum / 144.0;
}

// A tent filter, 3 texels wide, from four bilinear comparisons.
float narrowShadow(vec2 corner, vec2 inTexel, float cascade, float depth)
{
    vec2 w0 = 3.0 - 2.0 * inTexel;
    vec2 w1 = 1.0 + 2.0 * inTexel;
    vec2 p0 = corner + (2.0 - inTexel) / w0 - 1.0;
    vec2 p1 = corner + inTexel / w1 + 1.0;
    return (w0.x * w0.y * shadowTap(p0, cascade, depth) + w1.x * w0.y * shadowTap(vec2(p1.x, p0.y), cascade, depth) +
            w0.x * w1.y * shadowTap(vec2(p0.x, p1.y), cascade, depth) + w1.x * w1.y * shadowTap(p1, cascade, depth)) /
           16.0;
}

float sunVisibility(vec3 normal, float facing, float distanceToCamera)
{
    float fade = clamp((shadowSettings.z - distanceToCamera) / (0.2 * shadowSettings.z), 0.0, 1.0);
    if (fade * receivesShadows <= 0.0) return 1.0;

    // The look-up is lifted off the surface by the filter's reach, more so where the sun grazes it.
    float slope = sqrt(1.0 - min(facing * facing, 1.0));
    vec3 lift = normal * (0.4 + slope * (1.7 + shadowSettings.w)) + toSun.xyz * 0.5;

    // The finest cascade that holds the point wins.
    vec3 point = vec3(0);
    float cascade = -1.0;
    for (int index = int(shadowSettings.x) - 1; index >= 0; --index) {
        vec3 candidate = (shadowMatrices[index] * vec4(worldPosition + lift * shadowTexelSizes[index], 1)).xyz;
        if (all(lessThan(abs(candidate), vec3(0.99)))) {
            point = candidate * 0.5 + 0.5;
            cascade = float(index);
        }
    }
    if (cascade < 0.0) return 1.0;

    vec2 texel = point.xy * shadowTexelSizes.w + 0.5;
    vec2 corner = floor(texel) - 0.5;
#ifdef WIDE_SHADOW_FILTER
    float lit = wideShadow(corner, fract(texel), cascade, point.z);
#else
    float lit = narrowShadow(corner, fract(texel), cascade, point.z);
#endif
    return mix(1.0, lit, fade * shadowSettings.y);
}

vec3 localLighting(vec3 normal)
{
    vec3 sum = vec3(0);
    for (int index = 0; index < int(viewportSize.w); ++index) {
        vec3 toLight = lights[index].position.xyz - worldPosition;
        float squaredDistance = max(dot(toLight, toLight), 1e-4);
        vec3 direction = toLight * inversesqrt(squaredDistance);
        float reach = squaredDistance * lights[index].position.w;
        float falloff = max(1.0 - reach, 0.0);
        float cone = clamp(dot(-direction, lights[index].direction.xyz) * lights[index].direction.w +
                           lights[index].color.w, 0.0, 1.0);
        float facing = max(dot(normal, direction) * 0.85 + 0.15, 0.0);
        sum += lights[index].color.rgb * (falloff * falloff / (1.0 + 4.0 * reach) * cone * cone * facing);
    }
    return sum;
}

vec3 ambientLighting(vec3 normal)
{
    // Walls that turn from the sun are a little darker, so that corners still read in the shade.
    float sideways = dot(normal.xz, toSun.xz);
    return mix(ambientGround.rgb, ambientSky.rgb, normal.y * 0.5 + 0.5) * (1.0 + 0.22 * sideways);
}

vec3 reflectedSky(vec3 direction)
{
    vec3 sky = mix(skyHorizon.rgb, skyZenith.rgb, sqrt(max(direction.y, 0.0)));
    return mix(ambientGround.rgb * 0.6, sky, smoothstep(-0.25, 0.05, direction.y));
}

// Linear colour and alpha.
vec4 baseColor()
{
    vec4 texel = texture(_MainTex, uv);
    return vec4(toLinear(texel.rgb) * toLinear(_Color.rgb) * toLinear(vertexColor.rgb),
                texel.a * _Color.a * vertexColor.a);
}

vec3 emission()
{
    return toLinear(_EmissionColor.rgb * texture(_EmissionMap, uv).rgb) * _EmissionStrength;
}

// The finished sRGB pixel; `glow` is added to the material's own emission.
vec4 shadeSurface(vec4 base, vec3 glow)
{
    vec3 normal = worldNormal * inversesqrt(max(dot(worldNormal, worldNormal), 1e-20));
    if (!gl_FrontFacing) normal = -normal;
    vec3 toCamera = cameraPosition.xyz - worldPosition;
    float distanceToCamera = length(toCamera);
    toCamera /= max(distanceToCamera, 1e-4);

    float facing = max(dot(normal, toSun.xyz), 0.0);
    vec3 sunlight = facing > 0.0 ? sunColor.rgb * (facing * sunVisibility(normal, facing, distanceToCamera)) : vec3(0);
    vec3 diffuse = base.rgb * (1.0 - 0.6 * _Metallic) * (sunlight + ambientLighting(normal) + localLighting(normal));

    vec3 reflectance = mix(vec3(0.04), base.rgb, _Metallic);
    float sharpness = exp2(2.0 + 8.0 * _Glossiness);
    float highlight = pow(max(dot(normal, normalize(toCamera + toSun.xyz)), 0.0), sharpness) * (sharpness + 8.0) / 8.0;
    float grazing = pow(1.0 - clamp(dot(normal, toCamera), 0.0, 1.0), 4.0);
    vec3 mirror = mix(reflectance * 2.0, vec3(0.7), grazing) * (_Glossiness * _Glossiness);
    vec3 specular = sunlight * reflectance * (highlight * _Glossiness) + reflectedSky(reflect(-toCamera, normal)) * mirror;

    vec3 color = mix(diffuse + specular + emission() + glow, hazeColor(-toCamera), fogAmount(distanceToCamera));
    return vec4(toSrgb(toneMap(color)), base.a);
}

vec4 shadeSurface(vec4 base)
{
    return shadeSurface(base, vec3(0));
}
#endif
