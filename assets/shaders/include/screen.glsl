// The vertex stage of full-screen passes: one triangle that covers the viewport. `_MainTex` is the source image.

#pragma texture _MainTex
#pragma cull off
#pragma depth off

VARYING vec2 uv;

#ifdef VERTEX
void main()
{
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(uv * 2.0 - 1.0, 1, 1);
}
#else
out vec4 fragmentColor;
#endif
