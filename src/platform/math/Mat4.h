#pragma once
#include "platform/math/Quat.h"
#include "platform/math/Vec4.h"

namespace Torvane {

/// A 4x4 matrix, stored column by column as OpenGL expects. The default is the identity.
struct Mat4 {
    Vec4 columns[4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static const Mat4 identity;

    /// Scales, then rotates, then translates.
    static Mat4 trs(Vec3 position, Quat rotation, Vec3 scale);
    static Mat4 translate(Vec3 offset) { return trs(offset, Quat::identity, Vec3::one); }
    static Mat4 rotate(Quat rotation) { return trs(Vec3::zero, rotation, Vec3::one); }
    static Mat4 scale(Vec3 factors) { return trs(Vec3::zero, Quat::identity, factors); }
    /// From sixteen numbers, column by column.
    static Mat4 fromArray(const float* values);

    // Projections follow OpenGL: the eye looks along -z, and depth maps to -1..1.

    /// `fieldOfView` is vertical, in degrees; `aspect` is width over height.
    static Mat4 perspective(float fieldOfView, float aspect, float nearPlane, float farPlane);
    static Mat4 orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane);
    /// World space to the space that projections take, for an eye with this pose. It mirrors z.
    static Mat4 view(Vec3 position, Quat rotation);

    constexpr Vec4& operator[](int column) { return columns[column]; }
    constexpr const Vec4& operator[](int column) const { return columns[column]; }
    constexpr float& operator()(int row, int column) { return columns[column][row]; }
    constexpr float operator()(int row, int column) const { return columns[column][row]; }
    constexpr Vec4 row(int index) const
    {
        return {columns[0][index], columns[1][index], columns[2][index], columns[3][index]};
    }
    const float* data() const { return &columns[0].x; }

    /// All zeros for a matrix that has no inverse.
    Mat4 inverse() const;
    Mat4 transposed() const { return {{row(0), row(1), row(2), row(3)}}; }
    float determinant() const;

    // The parts of a `trs` matrix. A mirror shows as a negative x scale.

    constexpr Vec3 position() const { return columns[3].xyz(); }
    Quat rotation() const;
    Vec3 lossyScale() const;

    /// Rotates and scales, without translating.
    constexpr Vec3 transformVector(Vec3 v) const
    {
        const Vec4* c = columns;
        return {c[0].x * v.x + c[1].x * v.y + c[2].x * v.z, c[0].y * v.x + c[1].y * v.y + c[2].y * v.z,
                c[0].z * v.x + c[1].z * v.y + c[2].z * v.z};
    }
    constexpr Vec3 transformPoint(Vec3 point) const { return transformVector(point) + position(); }
    /// `transformPoint` with the perspective divide, for projections.
    Vec3 projectPoint(Vec3 point) const;

    constexpr Vec4 operator*(Vec4 v) const
    {
        const Vec4* c = columns;
        return {c[0].x * v.x + c[1].x * v.y + c[2].x * v.z + c[3].x * v.w,
                c[0].y * v.x + c[1].y * v.y + c[2].y * v.z + c[3].y * v.w,
                c[0].z * v.x + c[1].z * v.y + c[2].z * v.z + c[3].z * v.w,
                c[0].w * v.x + c[1].w * v.y + c[2].w * v.z + c[3].w * v.w};
    }
    /// `a * b` applies `b` first.
    constexpr Mat4 operator*(const Mat4& other) const
    {
        return {{*this * other[0], *this * other[1], *this * other[2], *this * other[3]}};
    }
    constexpr bool operator==(const Mat4& other) const = default;
};

inline constexpr Mat4 Mat4::identity{};

}
