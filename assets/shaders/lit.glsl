// Opaque, lit by sun, sky and lamps. The default for everything.
#include "include/surface.glsl"

#ifdef FRAGMENT
void main()
{
    fragmentColor = vec4(shadeSurface(baseColor()).rgb, 1);
}
#endif
