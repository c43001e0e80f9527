#pragma once
#include "platform/animation/internal/clips/ClipData.h"
#include "platform/assets/loading.h"

namespace Torvane::Animation {

/// The place of `name` among `known`. An unknown one is an error at `node`, which names the nearest.
int indexOfName(const YamlNode& node, std::string_view kind, std::string_view name,
                const std::vector<std::string>& known);

/// The enumerator whose place is that of the node's word among `words`.
template <class Enum> Enum readWord(const YamlNode& node, std::string_view kind, const std::vector<std::string>& words)
{
    return static_cast<Enum>(indexOfName(node, kind, node.text(), words));
}

/// The reflected class of that name, which must derive from `ancestor`.
const ClassInfo& findSubclass(const YamlNode& node, std::string_view kind, std::string_view name,
                              const ClassInfo& ancestor);

float readFloat(const YamlNode& mapping, std::string_view key, float fallback);
bool readBool(const YamlNode& mapping, std::string_view key, bool fallback);

/// The items or entries under a key; none when the key is absent.
std::span<const YamlNode> itemsOf(const YamlNode& mapping, std::string_view key);
std::span<const YamlNode> entriesOf(const YamlNode& mapping, std::string_view key);

/// Reads `{time, call, argument}`; the time runs from 0 to `length`.
ClipEvent readEvent(const YamlNode& node, float length);

}
