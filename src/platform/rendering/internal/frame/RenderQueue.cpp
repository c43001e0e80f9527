/*
 * Turns the world's renderers and draw sources into ordered steps for the camera and for each
 * shadow cascade. Renderers that survive culling are asked to submit themselves, and their calls
 * to addMesh, addBone or beginGeometry are read against renderer_, center_ and passes_, which are
 * set just before. The resulting entries are numbered, sorted and merged into steps, each owning a
 * run of neighbouring instances. The camera's and the cascades' steps index the same instance
 * array, so one upload serves them all.
 */
#include "platform/rendering/internal/frame/RenderQueue.h"

#include "platform/rendering/Camera.h"
#include "platform/rendering/RenderWorld.h"
#include "platform/rendering/internal/gl/ShaderSource.h"

namespace Torvane {

namespace {

/// Casters narrower than so many texels would leave no more than a flicker.
constexpr float smallestCaster = 2;

bool isTransparent(int queue)
{
    return queue >= ShaderSource::transparentQueue;
}

bool isMirror(const Mat4& matrix)
{
    // The triple product of the axes is the determinant. Scaling by (-1, 1, 1) makes it -1, a
    // mirror; flipping two axes gives 1 again, which is only a rotation.
    return Vec3::dot(Vec3::cross(matrix[0].xyz(), matrix[1].xyz()), matrix[2].xyz()) < 0;
}

unsigned cascadesTouching(const Bounds& bounds, const ShadowCascades& cascades, float lowestReceiver)
{
    if (!cascades.mayShadeTheView(bounds, lowestReceiver)) return 0;
    // This is the box's diagonal. With texels of 0.05 a caster must exceed 0.1, so a small thing
    // may drop out of a coarse cascade and stay in a finer one.
    const float size = 2 * bounds.extents.length();
    unsigned passes = 0;
    for (int index = 0; index < cascades.count; ++index) {
        const ShadowCascades::Cascade& cascade = cascades.cascades[index];
        if (size > smallestCaster * cascade.texelSize && cascade.casters.touches(bounds)) passes |= 1 << index;
    }
    return passes;
}

}

void RenderQueue::build(const Camera& camera, const Eye& eye, const ShadowCascades& cascades)
{
    RenderWorld& world = RenderWorld::current();
    clear();
    eye_ = eye;
    plainShadow_ = world.stockMaterial(StockMaterial::shadow).get();

    collectRenderers(camera, cascades);
    for (DrawSource* source : world.drawSources()) source->drawInWorld(camera, geometry_);
    addGroups();

    // Numbering must come before the sorts, which use firstOfCall as a key. It leaves the entries
    // in order of address, which the sorts then undo.
    numberCalls(visible_);
    numberCalls(casters_);

    // Transparent things go from far to near; opaque ones by what they share, then from near to far.
    std::ranges::sort(visible_, {}, [](const Entry& entry) {
        // Transparent entries at distances 2 and 9 get -2 and -9, so the one at 9 is drawn first.
        // Opaque ones all get 0, which leaves firstOfCall to decide before distance does. The
        // index comes last to settle ties, as this sort is not stable.
        const float farFirst = isTransparent(entry.queue) ? -entry.distance : 0;
        return std::tuple(entry.queue, entry.sortingOrder, farFirst, entry.firstOfCall, entry.distance, entry.index);
    });
    std::ranges::sort(casters_, {}, [](const Entry& entry) { return std::tuple(entry.firstOfCall, entry.index); });

    makeSteps(visible_, viewPass, viewSteps_);
    // Cascades not in use are gone through as well: no entry has their bit, so their steps end up
    // empty and not left from the last picture.
    for (int index = 0; index < QualityPreset::maxCascades; ++index)
        makeSteps(casters_, 1 << index, shadowSteps_[index]);
}

void RenderQueue::addMesh(const Mesh& mesh, const Mat4& localToWorld)
{
    addSubMeshes({.mesh = &mesh, .mirrored = isMirror(localToWorld)},
                 {{localToWorld.row(0), localToWorld.row(1), localToWorld.row(2)}, renderer_->tint});
}

void RenderQueue::addSkinnedMesh(const Mesh& mesh, const Mat4& localToWorld)
{
    // A bone takes three rows, so with 60 rows stored the next bone is number 20. The instance
    // carries this number in place of a matrix, so it must be read before the mesh's bones are
    // added.
    const float firstBone = float(boneRows_.size() / 3);
    addSubMeshes({.mesh = &mesh, .skinned = true, .mirrored = isMirror(localToWorld)},
                 {{Vec4(firstBone, 0, 0, 0)}, renderer_->tint});
}

void RenderQueue::addBone(const Mat4& meshToWorld)
{
    for (int row = 0; row < 3; ++row) boneRows_.push_back(meshToWorld.row(row));
}

DrawList& RenderQueue::beginGeometry(const Texture* texture)
{
    geometry_.beginGroup(center_, renderer_->sortingOrder);
    geometry_.setState({.texture = texture, .material = renderer_->sharedMaterial().get()});
    return geometry_;
}

Ribbon& RenderQueue::emptyRibbon()
{
    ribbon_.clear();
    return ribbon_;
}

void RenderQueue::clear()
{
    visible_.clear();
    casters_.clear();
    submitted_.clear();
    bounds_.clear();
    instances_.clear();
    boneRows_.clear();
    geometry_.clear();
}

void RenderQueue::collectRenderers(const Camera& camera, const ShadowCascades& cascades)
{
    const Frustum frustum(eye_.viewProjection());
    const float smallestDetail = QualityPreset::current().smallestDetail;
    const std::vector<Renderer*>& renderers = RenderWorld::current().renderers();

    // What is left out, and the lowest that a shadow in sight can fall: on the lowest thing in sight that takes one.
    bounds_.clear();
    float lowestReceiver = Math::infinity;
    for (const Renderer* renderer : renderers) {
        Bounds& bounds = bounds_.emplace_back(renderer->bounds());
        if (!camera.sees(renderer->owner_->layer()) || !bounds.center.isFinite() ||
            isTooSmall(bounds, smallestDetail)) {
            // The entry stays in the list, marked by its infinite centre, so that indices still
            // match those of the renderers.
            bounds.center = Vec3::one * Math::infinity;
            continue;
        }
        if (cascades.count > 0 && renderer->receiveShadows && renderer->castShadows != Renderer::Shadows::only &&
            bounds.min().y < lowestReceiver && cascades.shadesTheView(bounds))
            lowestReceiver = bounds.min().y;
    }

    // A second loop, as casters are tested against lowestReceiver, which is settled only when the
    // first has seen all renderers. Both sizes are checked on each turn, so the index stays in
    // range even if a submission changes the world's list.
    for (size_t index = 0; index < renderers.size() && index < bounds_.size(); ++index) {
        Renderer* renderer = renderers[index];
        const Bounds bounds = bounds_[index];
        if (!bounds.center.isFinite()) continue;

        const bool shown = renderer->castShadows != Renderer::Shadows::only && frustum.touches(bounds);
        const bool casts = renderer->canCastShadows() && renderer->castShadows != Renderer::Shadows::off;
        // With three cascades viewPass is 8, so something in view that also casts into cascade 1
        // gets 8 | 2 = 10.
        passes_ = (shown ? viewPass : 0) | (casts ? cascadesTouching(bounds, cascades, lowestReceiver) : 0);
        if (passes_ == 0) continue;

        renderer_ = renderer;
        center_ = bounds.center;
        guarded(*renderer, [&] { renderer->submit(*this); });
    }
}

bool RenderQueue::isTooSmall(const Bounds& bounds, float smallestDetail) const
{
    const float distance = eye_.isOrthographic() ? 1 : Vec3::distance(bounds.center, eye_.position);
    // Compares the box's diagonal with the view's height at that distance. A half diagonal of 0.5,
    // a projection scale of 2 and a distance of 100 make a fraction of 0.01. Multiplying by the
    // distance avoids dividing by zero at the eye. A box without extent is left out even when
    // smallestDetail is 0.
    return bounds.extents.length() * Math::abs(eye_.projection(1, 1)) <= smallestDetail * distance;
}

void RenderQueue::addSubMeshes(MeshCall call, const MeshInstance& instance)
{
    if (!call.mesh->isDrawable()) return;

    const int index = int(submitted_.size());
    const float distance = Vec3::distance(center_, eye_.position);
    // The sub-meshes share this one instance, and their entries point to it by index.
    submitted_.push_back(instance);
    call.receivesShadows = renderer_->receiveShadows;

    for (int part = 0; part < call.mesh->subMeshCount(); ++part) {
        const MeshData::SubMesh range = call.mesh->subMesh(part);
        // The last material serves the sub-meshes beyond it: with two materials, parts 1 and 2
        // both use material 1.
        call.material = renderer_->sharedMaterial(std::min(part, renderer_->materialCount() - 1)).get();
        call.firstIndex = range.firstIndex;
        call.indexCount = range.indexCount;
        if (passes_ & viewPass)
            visible_.push_back(
                {call.material->shaderSource().queue, renderer_->sortingOrder, distance, call, index, viewPass});
        if (passes_ & ~viewPass) addCaster(call, index);
    }
}

void RenderQueue::addCaster(MeshCall call, int instance)
{
    const ShaderSource::Shadows shadows = call.material->shaderSource().shadows;
    if (shadows == ShaderSource::Shadows::off) return;
    // Sharing one material lets objects that look different but have the same mesh become equal
    // calls, and so one step. The two flags below are levelled for the same reason; the shadow
    // pass culls no faces, so winding does not matter there.
    if (shadows == ShaderSource::Shadows::plain) call.material = plainShadow_;
    call.mirrored = false;
    call.receivesShadows = false;

    // Without their materials, neighbouring sub-meshes are one run of triangles.
    if (!casters_.empty() && casters_.back().index == instance) {
        MeshCall& previous = casters_.back().call;
        if (previous.material == call.material && previous.firstIndex + previous.indexCount == call.firstIndex) {
            // Indices 0 to 299 followed by 300 to 449 become one range of 450.
            previous.indexCount += call.indexCount;
            return;
        }
    }
    casters_.push_back({.call = call, .index = instance, .passes = passes_});
}

void RenderQueue::addGroups()
{
    for (int index = 0; index < int(geometry_.groups().size()); ++index) {
        const DrawList::Group& group = geometry_.groups()[index];
        if (group.batchCount == 0) continue;

        // The first batch decides the queue for the whole group. The entry's call stays empty, and
        // its missing mesh is how makeSteps recognises a group.
        const Material* material = geometry_.batches()[group.firstBatch].state.material;
        visible_.push_back({
            .queue = material ? material->shaderSource().queue : ShaderSource::transparentQueue,
            .sortingOrder = group.sortingOrder,
            .distance = Vec3::distance(group.position, eye_.position),
            .index = index,
            .passes = viewPass,
        });
    }
}

/// Draws of one call are sorted together, to be batched, but not by the call itself: its material's and mesh's
/// addresses differ from run to run, and with them would the order of the draws, which decides the pixels where two
/// surfaces lie at the same depth. The order in which the calls first appear is the same in every run.
void RenderQueue::numberCalls(std::vector<Entry>& entries)
{
    // For calls A, B, A the places are 0, 1, 2. Sorting brings the two A's together, lower place
    // first, and the second takes over 0, so the order becomes A, A, B wherever A and B lie in
    // memory.
    for (int place = 0; place < int(entries.size()); ++place) entries[place].firstOfCall = place;
    std::ranges::sort(entries, {}, [](const Entry& entry) { return std::tuple(entry.call, entry.firstOfCall); });
    for (size_t place = 1; place < entries.size(); ++place) {
        if (entries[place].call == entries[place - 1].call) entries[place].firstOfCall = entries[place - 1].firstOfCall;
    }
}

void RenderQueue::makeSteps(const std::vector<Entry>& entries, unsigned pass, std::vector<DrawStep>& steps)
{
    steps.clear();
    for (const Entry& entry : entries) {
        if (!(entry.passes & pass)) continue;

        const bool transparent = isTransparent(entry.queue);
        if (!entry.call.mesh) {
            steps.push_back({.group = entry.index, .transparent = transparent});
            continue;
        }
        // Only neighbours with equal calls merge; a group in between starts a new step, as its
        // call has no mesh. Entries skipped for this pass do not break a run.
        if (steps.empty() || steps.back().call != entry.call)
            steps.push_back({.call = entry.call, .firstInstance = int(instances_.size()), .transparent = transparent});
        // Instances are copied in drawing order, once for each pass that uses them, so that a step
        // with firstInstance 5 and three copies owns 5 to 7.
        instances_.push_back(submitted_[entry.index]);
        ++steps.back().instanceCount;
    }
}

}
