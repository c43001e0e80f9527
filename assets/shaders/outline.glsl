// Lit, with a line around its silhouette. `_Outline` is the width in pixels of a 720-pixel-high picture.
// The line is the back faces drawn again, shifted each way on screen: unlike a swollen hull it does not
// crack open at hard edges.
#pragma float _Outline 3
#pragma color _OutlineColor 1 0.8 0.2 1
#pragma backPasses 6
#define CUSTOM_VERTEX
#include "include/surface.glsl"

uniform float backPass;  // 0 for the surface itself, then 1, 2, ...

#ifdef VERTEX
void main()
{
    placeVertex();
    if (backPass == 0.0) return;

    // Pushed away along the line of sight, or the line would show around every buckle and pocket.
    vec3 sight = worldPosition - cameraPosition.xyz;
    vec4 pushed = viewProjection * vec4(worldPosition + normalize(sight) * 0.08, 1);
    if (gl_Position.w > 0.0) gl_Position.z = pushed.z / pushed.w * gl_Position.w;

    float angle = radians(60.0 * backPass);
    vec2 shift = vec2(cos(angle) * viewportSize.y / viewportSize.x, sin(angle)) * (_Outline / 360.0);
    gl_Position.xy += shift * gl_Position.w;
}
#else
void main()
{
    fragmentColor = vec4(backPass == 0.0 ? shadeSurface(baseColor()).rgb : _OutlineColor.rgb, 1);
}
#endif
