// Screen pass: one colour for each block.
#pragma vector BlockCount 128 72 0 0
#pragma vector BlockSize 0.0078125 0.0138889 0 0
#pragma color _TintColor 1 1 1 1
#include "include/screen.glsl"

#ifdef FRAGMENT
void main()
{
    vec2 blockCentre = (floor(uv * BlockCount.xy) + 0.5) * BlockSize.xy;
    fragmentColor = texture(_MainTex, blockCentre) * _TintColor;
}
#endif
