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
    vec3 point = worldPosition * 7.0;
    float noise = (valueNoise(point.xy) + valueNoise(point.yz * 1.3) + valueNoise(point.zx * 1.7)) / 3.0;
    noise = smoothstep(0.1, 0.9, noise);
    float remaining = noise * mix(0.5, 1.0, texture(_DissolveTexture, uv).r) - _Amount;
    if (remaining < 0.0) discard;
#ifndef SHADOW_PASS
    float edge = (1.0 - smoothstep(0.0, 0.12, remaining)) * min(_Amount * 20.0, 1.0) * _DissolveColorAlpha;
    vec3 glow = toLinear(_DissolveColor.rgb) * (2.0 * edge);
    fragmentColor = vec4(shadeSurface(baseColor() * max(1.0 - 2.0 * edge, 0.0), glow).rgb, 1);
#endif
}
#endif
