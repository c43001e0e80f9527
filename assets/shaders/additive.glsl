// Adds its colour to what lies behind: beams, sparks, flames.
#pragma blend add
#pragma cull off
#include "include/flat.glsl"

#ifdef FRAGMENT
void main()
{
    fragmentColor = flatColor();
    fragmentColor.a *= 1.0 - fogAmount(distance(worldPosition, cameraPosition.xyz));
}
#endif
