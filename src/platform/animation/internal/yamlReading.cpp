/*
 * Turns YAML nodes into numbers, names, classes and clip events. An absent key gives the caller's
 * fallback or an empty span, while an unknown name or a time out of range is reported at the node
 * concerned.
 */
#include "platform/animation/internal/yamlReading.h"

namespace Torvane::Animation {

namespace {

decltype(ClipEvent::argument) readArgument(const YamlNode& node)
{
    // Quotes keep text as text: a quoted 1 stays a string, a bare 1 becomes an int.
    if (node.isQuoted()) return node.text();
    if (node.isKeyword("true") || node.isKeyword("false")) return node.toBool();
    // Tried before the float, which would otherwise take whole numbers such as 3 as well.
    if (const std::optional<int> whole = Strings::toInt(node.text())) return *whole;
    if (const std::optional<float> number = Strings::toFloat(node.text())) return *number;
    return node.text();
}

}

int indexOfName(const YamlNode& node, std::string_view kind, std::string_view name,
                const std::vector<std::string>& known)
{
    const auto found = std::find(known.begin(), known.end(), name);
    // Must not return: the index below would be `known.size()`, one past the last name.
    if (found == known.end()) node.failUnknown(kind, name, known);
    return static_cast<int>(found - known.begin());
}

const ClassInfo& findSubclass(const YamlNode& node, std::string_view kind, std::string_view name,
                              const ClassInfo& ancestor)
{
    const ClassInfo* found = Reflection::findClass(name);
    // A class that exists but does not derive from `ancestor` is reported just like an unknown
    // one.
    if (found && found->derivesFrom(ancestor)) return *found;

    std::vector<std::string> known;
    for (const ClassInfo* subclass : Reflection::classesDerivedFrom(ancestor)) known.push_back(subclass->name());
    node.failUnknown(kind, name, known);
}

float readFloat(const YamlNode& mapping, std::string_view key, float fallback)
{
    const YamlNode* node = mapping.find(key);
    return node ? node->toFloat() : fallback;
}

bool readBool(const YamlNode& mapping, std::string_view key, bool fallback)
{
    const YamlNode* node = mapping.find(key);
    return node ? node->toBool() : fallback;
}

std::span<const YamlNode> itemsOf(const YamlNode& mapping, std::string_view key)
{
    const YamlNode* node = mapping.find(key);
    return node ? node->items() : std::span<const YamlNode>();
}

std::span<const YamlNode> entriesOf(const YamlNode& mapping, std::string_view key)
{
    const YamlNode* node = mapping.find(key);
    return node ? node->entries() : std::span<const YamlNode>();
}

ClipEvent readEvent(const YamlNode& node, float length)
{
    node.allowOnly({"time", "call", "argument"});
    const float time = node.require("time").toFloat();
    // Written as a negation so that NaN, for which both comparisons are false, is refused too.
    if (!(time >= 0 && time <= length)) node.fail(fmt::format("an event's time must be from 0 to {}", length));

    // Time 0.5 in a clip of length 2 gives phase 0.25. A clip of length 0 admits only time 0, and
    // the test avoids dividing 0 by 0.
    ClipEvent event{.phase = length > 0 ? time / length : 0, .method = node.require("call").text()};
    if (const YamlNode* argument = node.find("argument")) event.argument = readArgument(*argument);
    return event;
}

}
