/*
 * Turns one joint's frames and freedoms into pushes and solver rows for a single step. The
 * constructor measures all six freedoms from the link's frames, and the springs and the rows then
 * work from those measures, so they describe the poses at construction. Projection instead reads
 * the bodies' current poses, through anchors kept in each body's own space. The link is held by
 * reference, so it must outlive its constraint and keep its ranges unchanged between the counting
 * of the rows and their filling.
 */
#include "platform/physics/internal/simulation/Link.h"

#include <algorithm>

namespace Torvane::Simulation {
namespace {

/// The share of a joint's error that one step mends, and the fastest it does so (metres or radians a second).
/// The cap lets a ragdoll that starts beyond its limits ease into them.
constexpr double errorReduction = 0.4;
constexpr double fastestCorrection = 3;

/// Limits further away than this cannot be reached in a step, and need no row.
constexpr double limitReach = 1;

double correctionSpeed(double error, double step)
{
    // With a step of 0.02, an error of 0.01 asks for 0.2 a second, while an error of 0.5 would ask
    // for 10 and is held to 3.
    return std::clamp(error * errorReduction / step, -fastestCorrection, fastestCorrection);
}

/// How fast a limit may be approached, given the room left before it.
double allowedSpeed(double room, double step)
{
    // Room left may be used up within the step: 0.1 at a step of 0.02 allows 5 a second. Once the
    // limit is passed the result is zero or negative, which demands a way back.
    return room > 0 ? room / step : correctionSpeed(room, step);
}

}

btVector3 Link::angles() const
{
    // The frame as seen from the connected one. The cosine of z scales both arguments of each
    // arctangent and so cancels, but at a quarter turn both vanish and x and y are lost.
    const btMatrix3x3 turn = connectedFrame.getBasis().transposeTimes(frame.getBasis());
    return {btAtan2(-turn[1].z(), turn[1].y()), btAtan2(-turn[2].x(), turn[0].x()), btAsin(turn[1].x())};
}

void Link::markBodies(bool mayCollide) const
{
    // Each side is handled in turn with the other as its partner. A body is limp if any of its
    // joints is, so the flag is only ever raised here.
    for (const auto& [marked, partner] : {std::pair(body, connected), std::pair(connected, body)}) {
        if (!marked || !marked->dynamic) continue;
        marked->jointed = true;
        marked->limp = marked->limp || limp;
        if (partner && !mayCollide) marked->jointPartners.push_back(partner);
    }
}

bool Link::disturbs(const Link& before) const
{
    // Only a body that is not dynamic counts as carrying its frame; a dynamic one moves its frame
    // by its own motion, which would otherwise keep it awake.
    const bool frameCarried = !body->dynamic && !(frame == before.frame);
    const bool connectedCarried = connected && !connected->dynamic && !(connectedFrame == before.connectedFrame);
    const bool motorRuns = angular[0].motorForce > 0 && angular[0].motorSpeed != 0;
    return frameCarried || connectedCarried || motorRuns || linear != before.linear || angular != before.angular ||
           tether != before.tether;
}

LinkConstraint::LinkConstraint(const Link& link, btRigidBody& body, btRigidBody& connected, double step)
    : btTypedConstraint(D6_CONSTRAINT_TYPE, body, connected), link_(link), step_(step),
      localAnchor_(body.getWorldTransform().invXform(link.frame.getOrigin())),
      connectedLocalAnchor_(connected.getWorldTransform().invXform(link.connectedFrame.getOrigin()))
{
    for (int axis = 0; axis < 3; ++axis) measures_[axis] = measureAlong(link.connectedFrame.getBasis().getColumn(axis));

    // Each angle changes with the spin about the direction at right angles to the other two angles' axes.
    const btVector3 x = link.frame.getBasis().getColumn(0);
    const btVector3 y = link.connectedFrame.getBasis().getColumn(1);
    const double lean = x.dot(y);
    // The lean is the sine of z, so this is its squared cosine. The floor of 0.01, met at about 84
    // degrees, keeps the divisions below finite.
    const double upright = std::max(1 - lean * lean, 0.01);
    const btVector3 spinAxes[] = {(x - y * lean) / upright, (y - x * lean) / upright, x.cross(y).safeNormalize()};

    const btVector3 angles = link.angles();
    for (int axis = 0; axis < 3; ++axis) {
        // Angles wrap; take the reading nearest to the middle of the allowed range.
        const double middle = (link.angular[axis].low + link.angular[axis].high) / 2;
        // In degrees, with a range of 100 to 260, a reading of -170 becomes 190, inside the range
        // rather than far below it.
        const double angle = middle + btNormalizeAngle(angles[axis] - middle);
        measures_[3 + axis] = {.value = angle, .angular = spinAxes[axis], .connectedAngular = -spinAxes[axis]};
    }
}

LinkConstraint::Measure LinkConstraint::measureAlong(const btVector3& direction) const
{
    // Both arms reach to the body's anchor, even the connected body's, so that the two pushes act
    // at one point and add no net spin when the frames are apart.
    const btVector3& anchor = link_.frame.getOrigin();
    return {.value = direction.dot(anchor - link_.connectedFrame.getOrigin()),
            .linear = direction,
            .angular = (anchor - m_rbA.getCenterOfMassPosition()).cross(direction),
            .connectedAngular = -(anchor - m_rbB.getCenterOfMassPosition()).cross(direction)};
}

void LinkConstraint::applySprings()
{
    for (int index = 0; index < 6; ++index) {
        applySpring(measures_[index], freedom(index), measures_[index].value - freedom(index).target);
    }

    const btVector3 offset = link_.frame.getOrigin() - link_.connectedFrame.getOrigin();
    // Frames that coincide give no direction to pull along, and normalizing their offset would
    // divide by zero.
    if (link_.tether.spring <= 0 || offset.fuzzyZero()) return;
    const Measure distance = measureAlong(offset.normalized());
    const double stretch = distance.value - std::clamp(distance.value, link_.tether.low, link_.tether.high);
    if (stretch != 0) applySpring(distance, link_.tether, stretch);
}

void LinkConstraint::applySpring(const Measure& measure, const Freedom& freedom, double stretch)
{
    if (freedom.spring <= 0 && freedom.damper <= 0) return;

    const double speed = measure.linear.dot(m_rbA.getLinearVelocity() - m_rbB.getLinearVelocity()) +
                         measure.angular.dot(m_rbA.getAngularVelocity()) +
                         measure.connectedAngular.dot(m_rbB.getAngularVelocity());
    const double mobility = measure.linear.length2() * (m_rbA.getInvMass() + m_rbB.getInvMass()) +
                            m_rbA.computeAngularImpulseDenominator(measure.angular) +
                            m_rbB.computeAngularImpulseDenominator(measure.connectedAngular);
    // The force is taken from the stretch and speed at the end of the step, which the impulse
    // itself changes; hence the division. With mobility 1, step 0.02, stretch 0.1 and spring
    // 1000000, a body at rest gains 4.99 a second, closing nearly all the stretch without
    // overshooting.
    const double resistance = (freedom.damper + freedom.spring * step_) * step_;
    const double impulse = -(freedom.spring * stretch * step_ + resistance * speed) / (1 + resistance * mobility);

    m_rbA.applyCentralImpulse(measure.linear * impulse);
    m_rbA.applyTorqueImpulse(measure.angular * impulse);
    m_rbB.applyCentralImpulse(measure.linear * -impulse);
    // The connected side's angular part already carries its opposite sign, so the impulse is not
    // negated here as it is for the linear push.
    m_rbB.applyTorqueImpulse(measure.connectedAngular * impulse);
}

template <class Add> void LinkConstraint::forEachRow(Add add) const
{
    // Angles come first, so that the anchors have the last word.
    for (int index = 5; index >= 0; --index) {
        const Measure& measure = measures_[index];
        const Freedom& range = freedom(index);
        if (range.isLocked()) {
            add(measure, correctionSpeed(range.low - measure.value, step_), -SIMD_INFINITY, SIMD_INFINITY);
            continue;
        }

        const double motorImpulse = range.motorForce * step_;
        const double roomBelow = measure.value - range.low;
        const double roomAbove = range.high - measure.value;
        if (motorImpulse > 0) add(measure, range.motorSpeed, -motorImpulse, motorImpulse);
        // The impulse can only push away from the limit, so a body approaching more slowly than
        // allowed is left alone.
        if (roomBelow < limitReach) add(measure, -allowedSpeed(roomBelow, step_), 0.0, SIMD_INFINITY);
        if (roomAbove < limitReach) add(measure, allowedSpeed(roomAbove, step_), -SIMD_INFINITY, 0.0);
    }
}

void LinkConstraint::getInfo1(btConstraintInfo1* info)
{
    info->nub = 0;
    info->m_numConstraintRows = 0;
    forEachRow([&](const Measure&, double, double, double) { ++info->m_numConstraintRows; });
}

void LinkConstraint::getInfo2(btConstraintInfo2* info)
{
    int row = 0;
    forEachRow([&](const Measure& measure, double speed, double leastImpulse, double greatestImpulse) {
        for (int axis = 0; axis < 3; ++axis) {
            info->m_J1linearAxis[row + axis] = measure.linear[axis];
            info->m_J1angularAxis[row + axis] = measure.angular[axis];
            info->m_J2linearAxis[row + axis] = -measure.linear[axis];
            info->m_J2angularAxis[row + axis] = measure.connectedAngular[axis];
        }
        // Bullet takes this as the speed the row should reach, so the correction is already
        // divided by the step.
        info->m_constraintError[row] = speed;
        info->m_lowerLimit[row] = leastImpulse;
        info->m_upperLimit[row] = greatestImpulse;
        row += info->rowskip;
    });
}

void LinkConstraint::project()
{
    const btVector3 tear = m_rbB.getWorldTransform()(connectedLocalAnchor_) - m_rbA.getWorldTransform()(localAnchor_);
    const double width = tear.length();
    // Only the first body is moved, and its velocity is kept. A tear of 0.5 with a distance of 0.1
    // moves it by 0.4, leaving the permitted 0.1.
    if (link_.body->dynamic && width > link_.projectionDistance) {
        m_rbA.translate(tear * (1 - link_.projectionDistance / width));
    }
}

}
