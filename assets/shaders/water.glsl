// A water surface: lit and see-through, rolled by the same swell that `waterVolume` answers its level with, so that
// what floats rides the crests that are drawn. Seen from the side or from below it still draws, and the body that
// stands in it is cut at the surface by the depth test alone.
#pragma float _WaveHeight 0.08
#pragma float _WaveLength 4
#pragma float _WaveSpeed 1.2
#pragma vector _WaveDirection 1 0 0 0
#pragma blend alpha
#pragma cull off
#define CUSTOM_VERTEX
#include "include/surface.glsl"

float swellPhase(vec3 point)
{
    vec2 across = normalize(_WaveDirection.xz + vec2(1e-6, 0.0));
    return (dot(across, point.xz) - _WaveSpeed * cameraPosition.w) * (6.2831853 / max(_WaveLength, 1e-3));
}

#ifdef VERTEX
void main()
{
    placeVertex();
    worldPosition.y += 0.5 * _WaveHeight * sin(swellPhase(worldPosition));
    gl_Position = viewProjection * vec4(worldPosition, 1);
}
#endif

#ifdef FRAGMENT
// As `shadeSurface`, with a normal of its own: the one that the vertex stage passes is the flat mesh's.
vec4 shadeWater(vec4 base, vec3 normal)
{
    if (!gl_FrontFacing) normal = -normal;
    vec3 toCamera = cameraPosition.xyz - worldPosition;
    float distanceToCamera = length(toCamera);
    toCamera /= max(distanceToCamera, 1e-4);

    float facing = max(dot(normal, toSun.xyz), 0.0);
    vec3 sunlight = facing > 0.0 ? sunColor.rgb * (facing * sunVisibility(normal, facing, distanceToCamera)) : vec3(0);
    vec3 diffuse = base.rgb * (sunlight + ambientLighting(normal) + localLighting(normal));

    float sharpness = exp2(2.0 + 8.0 * _Glossiness);
    float highlight = pow(max(dot(normal, normalize(toCamera + toSun.xyz)), 0.0), sharpness) * (sharpness + 8.0) / 8.0;
    float grazing = pow(1.0 - clamp(dot(normal, toCamera), 0.0, 1.0), 4.0);
    vec3 mirror = mix(vec3(0.08), vec3(0.7), grazing) * (_Glossiness * _Glossiness);
    vec3 specular = sunlight * (0.04 * highlight * _Glossiness) + reflectedSky(reflect(-toCamera, normal)) * mirror;

    vec3 color = mix(diffuse + specular, hazeColor(-toCamera), fogAmount(distanceToCamera));
    // Seen at a glancing angle the water reflects more and shows less of what lies under it.
    return vec4(toSrgb(toneMap(color)), mix(base.a, 1.0, grazing));
}

void main()
{
    // The swell's slope, and a finer ripple across it, tilt the normal that the light and the sky's reflection see.
    vec2 across = normalize(_WaveDirection.xz + vec2(1e-6, 0.0));
    float k = 6.2831853 / max(_WaveLength, 1e-3);
    float slope = 0.5 * _WaveHeight * k * cos(swellPhase(worldPosition));
    float ripple = 0.04 * sin(dot(worldPosition.xz, vec2(3.1, -2.3)) + 2.0 * cameraPosition.w) *
                   cos(dot(worldPosition.xz, vec2(-1.7, 2.9)) - 1.6 * cameraPosition.w);
    vec3 normal = normalize(vec3(-across.x * slope + ripple, 1.0, -across.y * slope - ripple));
    fragmentColor = shadeWater(baseColor(), normal);
}
#endif
