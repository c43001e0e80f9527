// The colour of the unlit family of shaders: texture, material colours and vertex colour, as painted.

#pragma color _Color 1 1 1 1
#pragma color _TintColor 1 1 1 1
#include "mesh.glsl"

#ifdef FRAGMENT
vec4 flatColor()
{
    return texture(_MainTex, uv) * _Color * _TintColor * vertexColor;
}
#endif
