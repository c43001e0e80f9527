// The gradient sky with its sun and drifting clouds.
#include "include/screen.glsl"
#pragma depth test
#include "include/frame.glsl"
#include "include/noise.glsl"

#ifdef FRAGMENT
float cloudDensity(vec2 point)
{
    return 0.56 * valueNoise(point) + 0.27 * valueNoise(point * 2.3 + 7.0) + 0.12 * valueNoise(point * 5.1 + 3.0) +
           0.05 * valueNoise(point * 11.3);
}

vec3 addClouds(vec3 sky, vec3 direction)
{
    vec2 point = direction.xz / (direction.y + 0.22) * 1.7 + vec2(31.0 + skyHorizon.w, 17.0 + 0.3 * skyHorizon.w);
    float threshold = mix(0.85, 0.2, skyZenith.w);
    float density = cloudDensity(point);
    float cover = smoothstep(threshold, threshold + mix(0.06, 0.02, direction.y), density) * smoothstep(0.02, 0.2, direction.y);

    // Thick cloud, and cloud with more of it towards the sun, lies in its own shade.
    float thickness = cloudDensity(point + toSun.xz * 0.16) - threshold;
    vec3 bright = skyHorizon.rgb * 0.45 + sunColor.rgb * 0.85;
    vec3 shaded = skyHorizon.rgb * 0.62 + sunColor.rgb * 0.33;
    return mix(sky, mix(bright, shaded, smoothstep(0.0, 0.22, thickness)), cover * 0.94);
}

void main()
{
    vec3 direction = normalize((clipToDirection * vec4(uv * 2.0 - 1.0, 1, 0)).xyz);

    float height = max(direction.y, 0.0);
    vec3 color = mix(skyHorizon.rgb, skyZenith.rgb, 1.0 - pow(1.0 - height, 4.0));
    color = mix(hazeColor(direction), color, smoothstep(0.0, 0.14, height));

    float towardsSun = max(dot(direction, toSun.xyz), 0.0);
    float halo = 0.25 * pow(towardsSun, 14.0) + 0.6 * pow(towardsSun, 280.0);
    float disc = 9.0 * smoothstep(0.99935, 0.99955, towardsSun);
    // The halo takes the place of the blue; added to it, it would turn violet.
    float aboveHorizon = smoothstep(0.0, 0.04, height);
    color = mix(color, skyHorizon.rgb * 0.5 + sunColor.rgb * 0.7, halo * aboveHorizon);
    color += sunColor.rgb * (disc * aboveHorizon);
    if (direction.y > 0.0) color = addClouds(color, direction);

    // A trace of noise breaks up the bands of an 8-bit gradient.
    fragmentColor = vec4(toSrgb(toneMap(color)) + (hash(gl_FragCoord.xy) - 0.5) / 255.0, 1);
}
#endif
