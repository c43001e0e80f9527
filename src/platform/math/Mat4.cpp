/*
 * Builds 4x4 transforms and takes them apart again. Poses and views go through `trs`, which writes
 * the scaled axes of the rotation into the columns, while projections and inverses are worked out
 * by glm and copied back bit for bit. `rotation` and `lossyScale` read those columns back, so they
 * suit only matrices of the `trs` kind.
 */
#include "platform/math/Mat4.h"

#include <glm/gtc/matrix_transform.hpp>

#include <bit>
#include <cstring>

namespace Torvane {

namespace {

glm::mat4 toGlm(const Mat4& matrix)
{
    return std::bit_cast<glm::mat4>(matrix);
}

Mat4 fromGlm(const glm::mat4& matrix)
{
    return std::bit_cast<Mat4>(matrix);
}

}

Mat4 Mat4::trs(Vec3 position, Quat rotation, Vec3 scale)
{
    const auto [x, y, z, w] = rotation;
    return {{Vec4(1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y), 0) * scale.x,
             Vec4(2 * (x * y - w * z), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x), 0) * scale.y,
             Vec4(2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y), 0) * scale.z, Vec4(position, 1)}};
}

Mat4 Mat4::fromArray(const float* values)
{
    Mat4 matrix;
    std::memcpy(matrix.columns, values, sizeof matrix.columns);
    return matrix;
}

Mat4 Mat4::perspective(float fieldOfView, float aspect, float nearPlane, float farPlane)
{
    return fromGlm(glm::perspectiveRH_NO(fieldOfView * Math::degToRad, aspect, nearPlane, farPlane));
}

Mat4 Mat4::orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane)
{
    return fromGlm(glm::orthoRH_NO(left, right, bottom, top, nearPlane, farPlane));
}

Mat4 Mat4::view(Vec3 position, Quat rotation)
{
    // Applied from right to left: for an unturned eye at (0, 0, -10), the world origin moves to z
    // 10, then is mirrored to -10, ahead of the eye.
    return scale({1, 1, -1}) * rotate(rotation.inverse()) * translate(-position);
}

Mat4 Mat4::inverse() const
{
    const glm::dmat4 precise(toGlm(*this));
    // The determinant shrinks with the cube of a uniform scale (0.01 gives 0.000001), so a small
    // enough scale also yields all zeros.
    if (Math::abs(glm::determinant(precise)) < Math::epsilon) return fromGlm(glm::mat4(0));
    return fromGlm(glm::mat4(glm::inverse(precise)));
}

float Mat4::determinant() const
{
    return glm::determinant(toGlm(*this));
}

Quat Mat4::rotation() const
{
    return Quat::lookRotation(columns[2].xyz(), columns[1].xyz());
}

Vec3 Mat4::lossyScale() const
{
    // Lengths lose their sign, so a scale of (2, -3, 4) reads as (-2, 3, 4); `rotation` then
    // differs to match.
    return {columns[0].xyz().length() * Math::sign(determinant()), columns[1].xyz().length(),
            columns[2].xyz().length()};
}

Vec3 Mat4::projectPoint(Vec3 point) const
{
    const Vec4 projected = *this * Vec4(point, 1);
    // A perspective matrix gives w 0 for points level with the eye, where the divide has no
    // answer.
    return projected.w == 0 ? Vec3::zero : projected.xyz() / projected.w;
}

}
