// Screen pass: each block shows one tile of `_SprTex`, a row of square tiles from dark to bright.
#pragma vector BlockCount 128 72 0 0
#pragma vector BlockSize 0.0078125 0.0138889 0 0
#pragma color _Color 1 1 1 1
#pragma color _TintColor 1 1 1 1
#pragma texture _SprTex
#include "include/screen.glsl"

#ifdef FRAGMENT
void main()
{
    vec2 block = uv * BlockCount.xy;
    vec3 source = texture(_MainTex, (floor(block) + 0.5) * BlockSize.xy).rgb;
    vec2 sheetSize = vec2(textureSize(_SprTex, 0));
    float tiles = max(floor(sheetSize.x / sheetSize.y), 1.0);
    float tile = min(floor(dot(source, vec3(0.3, 0.59, 0.11)) * tiles), tiles - 1.0);
    vec3 pattern = textureLod(_SprTex, vec2((tile + fract(block.x)) / tiles, fract(block.y)), 0.0).rgb;
    fragmentColor = vec4(source * pattern, 1) * _Color * _TintColor;
}
#endif
