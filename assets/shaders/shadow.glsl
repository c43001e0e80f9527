// Depth only: stands in for every shader that casts a plain shadow.
#include "include/mesh.glsl"

#ifdef FRAGMENT
void main()
{
    fragmentColor = vec4(1);
}
#endif
