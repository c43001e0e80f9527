#pragma once
// Animation as gameplay sees it. See docs/animation.md.
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/Avatar.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/animation/StateBehaviour.h"
