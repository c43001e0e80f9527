/*
 * Invalidates the navigation mesh when a source is enabled, disabled or has a field written.
 */
#include "platform/navigation/NavSource.h"

#include "platform/navigation/NavMesh.h"

namespace Torvane {

void NavSource::afterFieldWritten()
{
    NavMesh::invalidate();
}

void NavSource::onEnable()
{
    NavMesh::invalidate();
}

void NavSource::onDisable()
{
    NavMesh::invalidate();
}

}
