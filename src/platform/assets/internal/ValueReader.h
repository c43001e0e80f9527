#pragma once
#include "platform/assets/internal/PathResolver.h"
#include "platform/scene/Event.h"

namespace Torvane {

/// Turns YAML into reflected values.
class ValueReader {
public:
    explicit ValueReader(PathResolver paths) : paths_(paths) {}

    void read(const YamlNode& node, const Type& type, void* destination) const;

    /// One entry of a mapping, whose key is `field`, `field+` or `field[entry]`.
    void readField(const YamlNode& entry, const ClassInfo& info, void* owner) const;

    /// A listener or bake call: a member's name, or a mapping from one to its constant.
    Listener readListener(const YamlNode& node, std::span<const Type* const> fired) const;
    Listener readListener(const YamlNode& node, std::string_view target, const YamlNode* constant,
                          std::span<const Type* const> fired) const;

    static int readLayer(const YamlNode& node);
    static std::string readTag(const YamlNode& node);

private:
    void readRecord(const YamlNode& node, const Type& type, void* destination) const;
    RefBase readReference(const YamlNode& node, const Type& target) const;
    void append(const YamlNode& node, const Type& type, void* destination) const;
    void readEntry(const YamlNode& node, std::string_view selector, const Type& type, void* list) const;
    Value readConstant(const YamlNode& node, const ClassInfo& info, std::string_view member) const;

    PathResolver paths_;
};

}
