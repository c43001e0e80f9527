#include "platform/assets/Yaml.h"
#include "fuzz/fuzz.h"

namespace Torvane::Fuzz {

namespace {

/// Asks every node for every shape, as readers of asset files do, right or wrong.
void visit(const YamlNode& node)
{
    const auto tryRead = [](auto read) {
        try {
            read();
        } catch (const AssetError&) {
            // Asked for the wrong shape.
        }
    };
    tryRead([&] { (void)node.toBool(); });
    tryRead([&] { (void)node.toInteger(); });
    tryRead([&] { (void)node.toNumber(); });
    tryRead([&] { (void)node.text(); });
    tryRead([&] { node.require("name"); });
    (void)node.find("name");
    (void)node.where();
    for (const YamlNode& entry : node.entries()) visit(entry);
    if (node.isSequence())
        for (const YamlNode& item : node.items()) visit(item);
}

}

void readYaml(Input input)
{
    try {
        const YamlNode root = YamlNode::parse(textOf(input), "fuzz.yaml");
        visit(root);
        (void)root.fingerprint();

        const YamlNode value = YamlNode::parse("text", "fuzz.yaml");
        if (root.usesParameters()) visit(root.withParameters({{"name", &value}, {"a", &root}}));
    } catch (const AssetError&) {
        // Refused, with the file and line.
    }
}

}
