// Lit, and thinned out by a dot pattern, so it needs no sorting. Its shadow stays whole.
// `_TransparentAmount` runs from 0 (gone) to 1 (solid); `_StippleSize` is a dot in pixels. The dots thin out faster
// than the amount falls, and are all gone below half of it: a camera pressed up against the body sees through it,
// rather than into a screen filled with the dotted shape of a head or a shoulder.
#pragma float _TransparentAmount 1
#pragma float _StippleSize 1
#include "include/surface.glsl"

#ifdef FRAGMENT
void main()
{
    const float thresholds[16] = float[](0., 8., 2., 10., 12., 4., 14., 6., 3., 11., 1., 9., 15., 7., 13., 5.);
    ivec2 cell = ivec2(gl_FragCoord.xy / max(_StippleSize, 1.0)) & 3;
    const float goneBelow = 0.5;
    float shown = smoothstep(goneBelow, 1.0, _TransparentAmount);
    if (shown * _Color.a < (thresholds[cell.y * 4 + cell.x] + 0.5) / 16.0) discard;
    fragmentColor = vec4(shadeSurface(baseColor()).rgb, 1);
}
#endif
