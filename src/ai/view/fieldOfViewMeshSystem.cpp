#include "ai/view/fieldOfViewMeshSystem.h"
namespace Torvane {
void fieldOfViewMeshSystem::setActiveState(bool state) { }
void fieldOfViewMeshSystem::setMaterialColor(Color newColor) { }
fieldOfViewMeshSystem::viewCastInfo fieldOfViewMeshSystem::viewCast(float globalAngle) { return {}; }
fieldOfViewMeshSystem::edgeInfo fieldOfViewMeshSystem::findEdge(viewCastInfo minViewCast, viewCastInfo maxViewCast) { return {}; }
Vec3 fieldOfViewMeshSystem::dirFromAngle(float angleInDegrees) const { return {}; }
void fieldOfViewMeshSystem::drawFieldOfView() { }
void fieldOfViewMeshSystem::onStart() { }
void fieldOfViewMeshSystem::onLateUpdate() { }
}
