#pragma once

#include <algorithm>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace Torvane {

/// The scene text of an object named Target with these components, written as the lines under its `components:` at
/// any indent, and a slider to show after damage and hide when left alone: `Shown/Bar`, with its text
/// `Shown/Bar/Amount`, shown under `Shown` and hidden under `Hidden`.
inline std::string targetWithHidingSlider(std::string_view components)
{
    std::vector<std::string> lines;
    std::istringstream text{std::string(components)};
    size_t indent = std::string::npos;
    for (std::string line; std::getline(text, line);) {
        if (line.find_first_not_of(' ') == std::string::npos) continue;
        indent = std::min(indent, line.find_first_not_of(' '));
        lines.push_back(line);
    }
    std::string scene = "name: Target\ncomponents:\n";
    for (const std::string& line : lines) scene.append("  ").append(line.substr(indent)).append("\n");
    return scene + R"(children:
  Shown:
    components: {RectTransform: {}}
    children:
      Bar:
        components: {RectTransform: {}, Slider: {}}
        children:
          Amount: {components: {RectTransform: {}, Text: {}}}
  Hidden: {components: {RectTransform: {}}}
)";
}

}
