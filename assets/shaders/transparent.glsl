// Lit, and see-through by the alpha of its colour.
#pragma blend alpha
#include "include/surface.glsl"

#ifdef FRAGMENT
void main()
{
    fragmentColor = shadeSurface(baseColor());
}
#endif
