/*
 * Acts for a user: finds where a widget is, clicks there and saves what is on the screen.
 * `widgetCentre` gives a position that can be handed to `postClick`, which only queues input
 * events, so their effect comes when the input system takes them up.
 */
#include "platform/app/automation.h"

#include "platform/input/Application.h"
#include "platform/input/internal/InputSystem.h"
#include "platform/rendering/Display.h"
#include "platform/ui/RectTransform.h"

#include <cerrno>
#include <cstring>
#include <fstream>

namespace Torvane {

namespace {

/// The lowest id that no finger on the screen has.
int freeFingerId()
{
    const std::vector<Touch>& touches = InputSystem::current().devices().touches;
    // With fingers 0 and 2 down this gives 1, so a made-up tap does not get mixed up with a touch
    // in progress.
    int id = 0;
    while (std::ranges::find(touches, id, &Touch::fingerId) != touches.end()) ++id;
    return id;
}

}

Vec2 widgetCentre(std::string_view widget)
{
    const Ref<SceneObject> object = findObject(widget);
    if (!object) {
        // The second search, which includes inactive objects, serves only to tell a hidden widget
        // from a misspelt name.
        const bool exists = static_cast<bool>(findObject(widget, Inactive::include));
        throw Fault(exists ? fmt::format("the widget '{}' is not shown", widget)
                           : fmt::format("there is no widget '{}'", widget));
    }

    const Ref<RectTransform> rectangle = object->getComponent<RectTransform>();
    if (!rectangle) throw Fault(fmt::format("'{}' is not a widget", object->path()));
    return rectangle->screenCenter();
}

void postClick(Vec2 position)
{
    InputSystem& input = InputSystem::current();
    if (Application::isPhone()) {
        const int finger = freeFingerId();
        input.post(TouchEvent{finger, TouchPhase::Began, position});
        input.post(TouchEvent{finger, TouchPhase::Ended, position});
    } else {
        // The move comes first, so that the pointer is already at the position when the button
        // goes down.
        input.post(MouseMoveEvent{Vec2::zero, position});
        input.post(KeyEvent{KeyCode::Mouse0, true});
        input.post(KeyEvent{KeyCode::Mouse0, false});
    }
}

void saveScreenshot(const std::string& file)
{
    const Picture picture = Display::capture();
    if (picture.bytes.empty()) throw Fault(file + ": the screenshot could not be drawn");

    const std::vector<uint8_t> png = picture.encodePng();
    std::ofstream stream(file, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Closing flushes the buffered bytes, so a full disk may show only now. The single check
    // afterwards covers opening, writing and closing, since a failed stream stays failed.
    stream.close();
    if (!stream) throw Fault(fmt::format("{}: cannot write the screenshot: {}", file, std::strerror(errno)));
}

}
