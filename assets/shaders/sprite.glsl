// Unlit, blended and two-sided: sprites, lines, decals, text and widgets.
#pragma blend alpha
#pragma cull off
#include "include/flat.glsl"

#ifdef FRAGMENT
void main()
{
    fragmentColor = flatColor();
}
#endif
