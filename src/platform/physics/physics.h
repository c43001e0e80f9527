#pragma once

// Bodies, colliders, joints, wheels and queries. See docs/physics.md.

#include "platform/physics/bodies/Collision.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "platform/physics/colliders/CapsuleCollider.h"
#include "platform/physics/colliders/MeshCollider.h"
#include "platform/physics/colliders/SphereCollider.h"
#include "platform/physics/colliders/TerrainCollider.h"
#include "platform/physics/joints/CharacterJoint.h"
#include "platform/physics/joints/ConfigurableJoint.h"
#include "platform/physics/joints/FixedJoint.h"
#include "platform/physics/joints/HingeJoint.h"
#include "platform/physics/joints/SpringJoint.h"
#include "platform/physics/queries/queries.h"
#include "platform/physics/settings.h"
#include "platform/physics/wheels/WheelCollider.h"
