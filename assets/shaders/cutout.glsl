// Lit, with holes wherever the alpha is below `_Cutoff`: fences, leaves.
#pragma float _Cutoff 0.5
#pragma shadows own
#include "include/surface.glsl"

#ifdef FRAGMENT
void main()
{
    vec4 base = baseColor();
    if (base.a < _Cutoff) discard;
#ifndef SHADOW_PASS
    fragmentColor = vec4(shadeSurface(base).rgb, 1);
#endif
}
#endif
