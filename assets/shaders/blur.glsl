// For widgets: what lies behind, blurred by `_Size` (about 4 reads as frosted glass) and tinted by the widget's colour.
#pragma float _Size 4
#pragma blend alpha
#pragma cull off
#pragma background on
#include "include/flat.glsl"

#ifdef FRAGMENT
uniform sampler2D background;

void main()
{
    const int taps = 16;
    const float goldenAngle = 2.39996;
    vec2 size = vec2(textureSize(background, 0));
    float radius = _Size * size.y / 240.0;
    float level = log2(max(radius * 0.5, 1.0));
    vec3 sum = vec3(0);
    for (int tap = 0; tap < taps; ++tap) {
        float angle = float(tap) * goldenAngle;
        vec2 offset = vec2(cos(angle), sin(angle)) * radius * (float(tap) + 0.5) / float(taps);
        sum += textureLod(background, (gl_FragCoord.xy + offset) / size, level).rgb;
    }
    vec4 tint = vertexColor * _Color;
    fragmentColor = vec4(mix(sum / float(taps), tint.rgb, tint.a), texture(_MainTex, uv).a);
}
#endif
