// Lit, and burnt away with a glowing edge as `_Amount` goes from 0 (whole) to 1 (gone).
// `_DissolveTexture` shapes the built-in noise: its dark parts go first.
#pragma float _Amount 0
#pragma color _DissolveColor 1 0.45 0.1 1
#pragma float _DissolveColorAlpha 1
#pragma texture _DissolveTexture
#pragma shadows own
#include "include/surface.glsl"
#include "include/noise.glsl"

#ifdef FRAGMENT
void main()
{
    vec2 point = (worldPosition.xz + worldPosition.y * vec2(0.83, -0.61)) * 9.0;
    float noise = 0.65 * valueNoise(point) + 0.35 * valueNoise(point * 2.7 + worldPosition.y * 11.0);
    float remaining = noise * mix(0.5, 1.0, texture(_DissolveTexture, uv).r) - _Amount;
    if (remaining < 0.0) discard;
#ifndef SHADOW_PASS
    float edge = (1.0 - smoothstep(0.0, 0.12, remaining)) * min(_Amount * 20.0, 1.0);
    vec3 glow = toLinear(_DissolveColor.rgb) * (4.0 * edge * _DissolveColorAlpha);
    fragmentColor = vec4(shadeSurface(baseColor(), glow).rgb, 1);
#endif
}
#endif
