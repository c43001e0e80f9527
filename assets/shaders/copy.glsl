// Screen pass: the source, tinted.
#pragma color _TintColor 1 1 1 1
#include "include/screen.glsl"

#ifdef FRAGMENT
void main()
{
    fragmentColor = texture(_MainTex, uv) * _TintColor;
}
#endif
