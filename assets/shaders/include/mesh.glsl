// The vertex stage of everything that stands in the scene. The engine defines SKINNED for skinned meshes,
// GEOMETRY for draw lists (whose vertices are already in place) and SHADOW_PASS while it fills the shadow map.

#pragma texture _MainTex
#pragma vector _MainTex_ST 1 1 0 0
#include "frame.glsl"

VARYING vec3 worldPosition;
VARYING vec3 worldNormal;
VARYING vec4 vertexColor;
VARYING vec2 uv;

#ifdef VERTEX
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec3 inNormal;
layout(location = 2) in vec2 inUv;
layout(location = 3) in vec4 inColor;
layout(location = 4) in vec4 inBones;
layout(location = 5) in vec4 inWeights;
layout(location = 6) in mat3x4 inInstanceRows;  // When skinned, [0].x is the instance's first bone.
layout(location = 9) in vec4 inInstanceColor;

#ifdef SKINNED
uniform highp sampler2D bonePalette;

mat3x4 boneRows(float bone)
{
    int index = int(inInstanceRows[0].x + bone + 0.5);
    ivec2 texel = ivec2((index & 255) * 3, index >> 8);
    return mat3x4(texelFetch(bonePalette, texel, 0), texelFetch(bonePalette, texel + ivec2(1, 0), 0),
                  texelFetch(bonePalette, texel + ivec2(2, 0), 0));
}

mat3x4 objectRows()
{
    return boneRows(inBones.x) * inWeights.x + boneRows(inBones.y) * inWeights.y +
           boneRows(inBones.z) * inWeights.z + boneRows(inBones.w) * inWeights.w;
}
#else
mat3x4 objectRows()
{
    return inInstanceRows;
}
#endif

void placeVertex()
{
#ifdef GEOMETRY
    worldPosition = inPosition;
    worldNormal = vec3(0, 1, 0);
    vertexColor = inColor;
#else
    mat3x4 rows = objectRows();
    worldPosition = vec4(inPosition, 1) * rows;
    // Dividing by the squared scale keeps normals upright on stretched objects.
    vec3 squaredScale = rows[0].xyz * rows[0].xyz + rows[1].xyz * rows[1].xyz + rows[2].xyz * rows[2].xyz;
    worldNormal = vec4(inNormal / max(squaredScale, 1e-12), 0) * rows;
    vertexColor = inColor * inInstanceColor;
#endif
    uv = inUv * _MainTex_ST.xy + _MainTex_ST.zw;
    gl_Position = viewProjection * vec4(worldPosition, 1);
#ifdef SHADOW_PASS
    // Casters between the sun and the cascade are flattened onto its near plane.
    gl_Position.z = max(gl_Position.z, -1.0);
#endif
}

#ifndef CUSTOM_VERTEX
void main()
{
    placeVertex();
}
#endif
#endif

#ifdef FRAGMENT
out vec4 fragmentColor;
#endif
