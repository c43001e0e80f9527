/*
 * Copies the widget's text into the mesh when the object starts, then lets the trigger callbacks
 * show or hide the renderer for objects tagged Player.
 */
#include "devices/interaction/setText.h"

namespace Torvane {

void setText::onStart()
{
    if (!textMesh) textMesh = getComponent<TextMesh>();
    if (!text) text = getComponent<Text>();
    if (textMesh && text) textMesh->setText(Strings::replace(text->text(), "|", "\n"));
    if (!mainMeshRenderer) mainMeshRenderer = getComponent<Renderer>();
    // An object without a collider shows its text from the start.
    if (mainMeshRenderer) mainMeshRenderer->setEnabled(!getComponent<Collider>());
}

void setText::onTriggerEnter(Ref<Collider> other)
{
    if (mainMeshRenderer && other->object()->tag() == "Player") mainMeshRenderer->setEnabled(true);
}

void setText::onTriggerExit(Ref<Collider> other)
{
    if (mainMeshRenderer && other->object()->tag() == "Player") mainMeshRenderer->setEnabled(false);
}

}
