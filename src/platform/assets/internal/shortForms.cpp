/*
 * Lets common math types be written more briefly than field by field. Each reader fills the record
 * and returns true, returns false to have it read by its fields, or fails at the node. The table
 * at the end registers them for `ValueReader`.
 */
#include "platform/assets/internal/ValueReader.h"
#include "platform/assets/loading.h"
#include "platform/math/math.h"

namespace Torvane {
namespace {

/// One number for every axis, or one for each.
template <size_t axes> std::array<float, axes> readAxes(const YamlNode& node)
{
    if (!node.isScalar() && node.items().size() != axes) node.fail(fmt::format("expected {} numbers", axes));

    std::array<float, axes> numbers;
    // A lone 2 for three axes gives 2, 2, 2.
    for (size_t axis = 0; axis < axes; ++axis) numbers[axis] = (node.isScalar() ? node : node.items()[axis]).toFloat();
    return numbers;
}

template <class Vector, size_t axes> bool readVector(const YamlNode& node, void* vector)
{
    if (node.isMapping()) return false;
    *static_cast<Vector*>(vector) = std::make_from_tuple<Vector>(readAxes<axes>(node));
    return true;
}

// Takes Euler angles and does not return false, so a rotation is never read by the fields of
// `Quat`.
bool readRotation(const YamlNode& node, void* rotation)
{
    *static_cast<Quat*>(rotation) = Quat::euler(std::make_from_tuple<Vec3>(readAxes<3>(node)));
    return true;
}

bool readColor(const YamlNode& node, void* destination)
{
    if (node.isMapping()) return false;

    std::optional<Color> color;
    // A single value is a hex text here, not one number for every channel.
    if (node.isScalar())
        color = Color::fromHex(node.text());
    else if (node.items().size() == 3)
        color = std::make_from_tuple<Color>(readAxes<3>(node));
    else if (node.items().size() == 4)
        color = std::make_from_tuple<Color>(readAxes<4>(node));

    if (!color) node.fail("expected a colour: \"#rrggbb\" in quotes, or three or four numbers");
    *static_cast<Color*>(destination) = *color;
    return true;
}

LayerMask readLayers(const YamlNode& node)
{
    if (node.isKeyword("all")) return LayerMask::all();
    if (node.isMapping()) {
        node.allowOnly({"except"});
        // `{except: [Water]}` gives every layer but Water. The inner node may be anything that
        // this function reads, even another `except`.
        return ~readLayers(node.require("except"));
    }

    LayerMask mask;
    for (const YamlNode& layer : node.items()) mask = mask | LayerMask::only(ValueReader::readLayer(layer));
    return mask;
}

bool readLayerMask(const YamlNode& node, void* mask)
{
    *static_cast<LayerMask*>(mask) = readLayers(node);
    return true;
}

bool readCurve(const YamlNode& node, void* destination)
{
    if (node.isMapping()) return false;

    auto& curve = *static_cast<AnimationCurve*>(destination);
    curve.keys = Assets::read<std::vector<Keyframe>>(node);
    // Equal times pass, as only a step backwards counts as out of order.
    if (!std::ranges::is_sorted(curve.keys, {}, &Keyframe::time)) node.fail("a curve's keys must be in order of time");
    // Keys and items share their indices. A key written as two values has its tangents worked out;
    // longer ones keep those they give.
    for (int index = 0; index < curve.keyCount(); ++index)
        if (node.items()[index].items().size() == 2) curve.smoothTangents(index);
    return true;
}

// Constructing the entries is what registers the readers; the array itself is not read.
const ShortForm forms[] = {
    {typeOf<Vec2>, &readVector<Vec2, 2>}, {typeOf<Vec3>, &readVector<Vec3, 3>}, {typeOf<Vec4>, &readVector<Vec4, 4>},
    {typeOf<Quat>, &readRotation},        {typeOf<Color>, &readColor},          {typeOf<LayerMask>, &readLayerMask},
    {typeOf<AnimationCurve>, &readCurve},
};

}
}
