#pragma once

// Cameras, lights, materials and all that draws; see docs/rendering.md.

#include "platform/rendering/Camera.h"
#include "platform/rendering/Environment.h"
#include "platform/rendering/Graphics.h"
#include "platform/rendering/ImageEffect.h"
#include "platform/rendering/Light.h"
#include "platform/rendering/LineRenderer.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/rendering/QualitySettings.h"
#include "platform/rendering/SkinnedMeshRenderer.h"
#include "platform/rendering/SpriteRenderer.h"
#include "platform/rendering/Terrain.h"
#include "platform/rendering/TrailRenderer.h"
#include "platform/rendering/particles/ParticleSystem.h"
