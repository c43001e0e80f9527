// The shape of a widget's mask: all but its transparent texels.
#pragma blend keep
#pragma cull off
#pragma depth test
#include "include/mesh.glsl"

#ifdef FRAGMENT
void main()
{
    if (texture(_MainTex, uv).a < 0.5) discard;
    fragmentColor = vec4(0);
}
#endif
