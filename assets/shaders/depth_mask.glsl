// Draws nothing but hides what is drawn behind it afterwards: the divider of a split screen.
#pragma blend keep
#pragma cull off
#pragma queue 1000
#pragma shadows off
#include "include/mesh.glsl"

#ifdef FRAGMENT
void main()
{
    fragmentColor = vec4(0);
}
#endif
