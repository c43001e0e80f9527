// Screen pass: saturation, tint and a vignette, for night vision, scanners and the like.
#pragma color _TintColor 1 1 1 1
#pragma float _Saturation 1
#pragma float _Vignette 0
#include "include/screen.glsl"

#ifdef FRAGMENT
void main()
{
    vec3 source = texture(_MainTex, uv).rgb;
    vec3 color = mix(vec3(dot(source, vec3(0.3, 0.59, 0.11))), source, _Saturation) * _TintColor.rgb;
    fragmentColor = vec4(color * (1.0 - _Vignette * smoothstep(0.25, 0.75, distance(uv, vec2(0.5)))), 1);
}
#endif
