// Lit, and thinned out by a dot pattern, so it needs no sorting. Its shadow stays whole.
// `_TransparentAmount` runs from 0 (gone) to 1 (solid); `_StippleSize` is a dot in pixels.
#pragma float _TransparentAmount 1
#pragma float _StippleSize 1
#include "include/surface.glsl"

#ifdef FRAGMENT
void main()
{
    const float thresholds[16] = float[](0., 8., 2., 10., 12., 4., 14., 6., 3., 11., 1., 9., 15., 7., 13., 5.);
    ivec2 cell = ivec2(gl_FragCoord.xy / max(_StippleSize, 1.0)) & 3;
    if (_TransparentAmount * _Color.a < (thresholds[cell.y * 4 + cell.x] + 0.5) / 16.0) discard;
    fragmentColor = vec4(shadeSurface(baseColor()).rgb, 1);
}
#endif
