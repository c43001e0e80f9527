#pragma once

// Finding ways across the level. See docs/navigation.md.

#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavModifier.h"
#include "platform/navigation/NavSurface.h"
#include "platform/navigation/OffMeshLink.h"
