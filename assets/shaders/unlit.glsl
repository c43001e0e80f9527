// Opaque and exactly as painted: screens, map tiles.
#include "include/flat.glsl"

#ifdef FRAGMENT
void main()
{
    fragmentColor = vec4(flatColor().rgb, 1);
}
#endif
