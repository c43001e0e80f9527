/*
 * Turns the paths written in asset files into the objects, components and members that they lead
 * to. The text is cut at its colon: the names before it are followed one step at a time, each step
 * moving the origin, and what comes after it picks a component on the object reached. A search by
 * name or class asks the index first, which compares walk numbers, and walks the live objects
 * where the index cannot serve. Both ways have to agree, errors about ambiguity included, so a
 * change to one needs the same change in the other.
 */
#include "platform/assets/internal/PathResolver.h"

#include "platform/animation/Avatar.h"
#include "platform/animation/Humanoid.h"
#include "platform/base/Strings.h"
#include "platform/scene/internal/Runtime.h"

namespace Torvane {
namespace {

constexpr size_t nowhere = std::string_view::npos;

using Objects = std::vector<const SceneObject*>;

/// The colon between a path and a component; the double one of a nested class's name is not it.
size_t componentColon(std::string_view text)
{
    const size_t colon = text.find(':');
    // Only the first colon is looked at: "Lamp:Light" gives 4, "Outer::Inner" gives nowhere, and
    // "Lamp:Outer::Inner" gives 4 again, the nested name staying whole behind it.
    return colon != nowhere && text.substr(colon).starts_with("::") ? nowhere : colon;
}

void addChildren(const SceneObject& parent, const SceneObject* except, Objects& objects)
{
    for (const Ref<Transform> child : parent.transform()->children())
        if (child->object() != except) objects.push_back(child->object().get());
}

Objects sceneRoots()
{
    Objects roots;
    for (const Ref<SceneObject> root : runtime().hierarchy.roots()) roots.push_back(root.get());
    return roots;
}

/// All that pass at the least depth where any does.
Objects shallowest(Objects level, const SceneObject* except, const std::function<bool(const SceneObject&)>& test)
{
    Objects matches;
    // A level is tested to its end even after a match, so that two matches at one depth both come
    // back and `nearest` can report them. A test that never passes makes this visit the whole
    // tree, which `knownNames` relies on.
    while (matches.empty() && !level.empty()) {
        Objects next;
        for (const SceneObject* object : level) {
            if (test(*object)) matches.push_back(object);
            addChildren(*object, except, next);
        }
        level = std::move(next);
    }
    return matches;
}

}

TreeIndex::TreeIndex(const SceneObject& root, const Labels& labels) : root_(&root)
{
    add(root, labels, 0);
}

void TreeIndex::add(const SceneObject& object, const Labels& labels, int depth)
{
    // Numbered before its children, so an object and its descendants hold an unbroken run of
    // numbers. Entries are also appended in rising order, which the binary search in
    // `nearestIndexed` needs.
    const int order = count_++;
    const Entry entry{order, depth, Ref<SceneObject>(&object)};
    const auto label = labels.find(object.handle().id());
    // The same rule as in `isCalled`: a label hides the object's own name. The key is a view and
    // not a copy, so the label or name behind it has to outlive the index unchanged.
    const std::string_view name = label != labels.end() ? std::string_view(label->second) : object.name();
    named_[name].push_back(entry);

    for (const Ref<Component> component : object.getComponents<Component>()) {
        ClassHolders& holders = byExactClass_[&component->classInfo()];
        if (!holders.sample) holders.sample = component;
        // An object with two components of one class is entered once. Looking at the last entry is
        // enough, as all components of an object are handled before the walk moves on.
        if (holders.objects.empty() || holders.objects.back().order != order) holders.objects.push_back(entry);
    }

    for (const Ref<Transform> child : object.transform()->children()) add(*child->object(), labels, depth + 1);
    // Set only after the children, when the count has passed the last descendant. For a root with
    // children A and C, and B below A, the numbers are 0, 1 (A), 2 (B) and 3 (C), and the spans 0
    // to 3 for the root, 1 to 2 for A, 2 to 2 for B and 3 to 3 for C.
    spans_[object.handle().id()] = {order, count_ - 1, depth};
}

std::span<const TreeIndex::Entry> TreeIndex::named(std::string_view name) const
{
    const auto found = named_.find(name);
    return found != named_.end() ? std::span(found->second) : std::span<const Entry>();
}

std::span<const TreeIndex::Entry> TreeIndex::holdersOf(const ClassInfo& wanted) const
{
    // The entry is made even if nothing turns out to hold the class, so an empty answer is
    // remembered too. Later insertions into the map do not move this vector, so spans handed out
    // before stay valid.
    const auto [known, isNew] = holders_.try_emplace(&wanted);
    std::vector<Entry>& holders = known->second;
    if (isNew) {
        // A class answers for all its instances, so one component of each class tells whether `wanted` takes it in.
        for (const auto& [info, exact] : byExactClass_)
            if (exact.sample->is(wanted)) std::ranges::copy(exact.objects, std::back_inserter(holders));
        // An object whose components are of two classes that both pass was copied twice. Sorting
        // brings the copies together for `unique` and restores the walk's order; a copy left in
        // would look to `nearestIndexed` like a second object at the same depth, and fail as
        // ambiguous.
        std::ranges::sort(holders, {}, &Entry::order);
        const auto repeated = std::ranges::unique(holders, {}, &Entry::order);
        holders.erase(repeated.begin(), repeated.end());
    }
    return holders;
}

const TreeIndex::Span* TreeIndex::spanOf(const SceneObject& object) const
{
    const auto found = spans_.find(object.handle().id());
    return found != spans_.end() ? &found->second : nullptr;
}

std::string_view PathResolver::withoutLabel(std::string_view key)
{
    // Without a '#', `find` gives npos and the whole key is kept; "Crate#2" becomes "Crate".
    return key.substr(0, key.find('#'));
}

const ClassInfo& PathResolver::componentClass(const YamlNode& node, std::string_view key)
{
    const ClassInfo* info = Reflection::findClass(withoutLabel(key));
    if (info && info->derivesFrom(classOf<Component>())) return *info;

    std::vector<std::string> known;
    for (const ClassInfo* candidate : Reflection::classesDerivedFrom(classOf<Component>()))
        known.push_back(candidate->name());
    // No return follows, so this call must not come back.
    node.failUnknown("component", withoutLabel(key), known);
}

PathResolver PathResolver::tentative() const
{
    // `from` copies the whole resolver, so the flag holds for every later step of a path as well.
    PathResolver result = *this;
    result.suggests_ = false;
    return result;
}

Ref<Object> PathResolver::reference(const YamlNode& node, const ClassInfo& wanted) const
{
    const std::string_view text = node.text();
    if (node.isKeyword("auto")) return holderOf(node, wanted)->getComponent(wanted);
    // A path that ends in '?' may lead nowhere, which leaves the field empty: a part that not every model has.
    if (text.ends_with('?') && !text.starts_with('$')) {
        try {
            return resolve(node, text.substr(0, text.size() - 1), wanted);
        } catch (const AssetError&) {
            // Any AssetError from `resolve` ends here, so a path that is ambiguous or leads to the
            // wrong class also leaves the field empty, not just one whose object is missing.
            return nullptr;
        }
    }
    return text.starts_with('$') ? inTemplate(node, text.substr(1), wanted) : resolve(node, text, wanted);
}

Ref<Object> PathResolver::inTemplate(const YamlNode& node, std::string_view text, const ClassInfo& wanted) const
{
    // A single slash belongs to the template's name. "props/crate//Lid:Light" is cut at 11:
    // "props/crate" is loaded and ".//Lid:Light" is followed inside it. What `find` misses is
    // npos, the largest value, so `min` passes over it.
    const size_t end = std::min({text.find("//"), text.find(':'), text.size()});
    const Ref<SceneObject> root = runtime().assets.loadTemplate(std::string(text.substr(0, end)));
    // The template's root is both origin and root, so no search climbs out of it. The labels and
    // index of the tree at hand are left behind, as they describe other objects.
    return PathResolver(root, root).resolve(node, fmt::format(".{}", text.substr(end)), wanted);
}

Ref<Object> PathResolver::resolve(const YamlNode& node, std::string_view text, const ClassInfo& wanted) const
{
    const size_t colon = componentColon(text);
    const Ref<SceneObject> holder = object(node, text.substr(0, colon));

    // Three cases: a component named after the colon, the object itself if it is of the wanted
    // class, or else its component of that class. So "Lamp" can fill a field for an object as well
    // as one for a component.
    Ref<Object> result = holder;
    if (colon != nowhere)
        result = from(holder).part(node, text.substr(colon + 1));
    else if (!holder->is(wanted))
        result = holder->getComponent(wanted);

    // A component named outright has not been compared with the wanted class until here.
    if (!result || !result->is(wanted)) node.fail(fmt::format("'{}' leads to no {}", node.text(), wanted.name()));
    return result;
}

std::pair<Ref<Object>, std::string> PathResolver::member(const YamlNode& node, std::string_view text) const
{
    // The path may hold dots ("../Lamp"), the member too ("record.field"); the component's name holds none.
    const size_t pathEnd = componentColon(text);
    // In "../Lamp:Light.color.r" the colon is at 7, so the search starts at 8 and finds the dot at
    // 13; the member is "color.r". Without a component colon the text starts with the component,
    // and its first dot counts.
    const size_t dot = text.find('.', pathEnd == nowhere ? 0 : pathEnd + 1);
    if (dot == nowhere) node.fail(fmt::format("expected Path:Component.member, not '{}'", text));
    // Copied, as the text may be a temporary, such as the one that `bakeCall` puts together.
    const std::string name(text.substr(dot + 1));
    text = text.substr(0, dot);

    if (const size_t colon = componentColon(text); colon != nowhere)
        return {from(object(node, text.substr(0, colon))).part(node, text.substr(colon + 1)), name};
    if (text == "SceneObject" && origin_) return {origin_, name};
    return {from(holderOf(node, componentClass(node, text))).part(node, text), name};
}

Ref<Object> PathResolver::part(const YamlNode& node, std::string_view key) const
{
    if (key == "SceneObject") return origin_;

    const ClassInfo& info = componentClass(node, key);
    Ref<Component> found = ownComponent(info, key);
    // A plain key may fall back on whatever `getComponent` takes for the class, a derived or a
    // labelled component included. A labelled key must match exactly, or "BoxCollider#feet" could
    // quietly lead to another collider.
    if (!found && key == withoutLabel(key)) found = origin_->getComponent(info);
    if (!found) node.fail(fmt::format("{} has no {}", origin_->path(), key));
    return found;
}

Ref<Component> PathResolver::ownComponent(const ClassInfo& info, std::string_view key) const
{
    // Classes are compared by address, so a derived class does not count here; `variantInPlaceOf`
    // is there for that.
    for (const Ref<Component> component : origin_->getComponents<Component>())
        if (&component->classInfo() == &info && isCalled(*component, info.name(), key)) return component;
    return nullptr;
}

Ref<Component> PathResolver::variantInPlaceOf(const YamlNode& node, const ClassInfo& base) const
{
    // A component put in the place of its base class answers to the base's name, so that the fragments written for
    // the base set it up: a character whose controller is a variant still takes the controller's features. Only an
    // unlabelled variant stands in, and only one: of two, neither is the obvious one to set up.
    Ref<Component> found;
    for (const Ref<Component> component : origin_->getComponents<Component>()) {
        const ClassInfo& own = component->classInfo();
        // Asking for the class's own name under that same name sifts out labelled components: the
        // builder stores a label only where the key differs from the class name.
        if (&own == &base || !own.derivesFrom(base) || !isCalled(*component, own.name(), own.name())) continue;
        if (found)
            node.fail(fmt::format("{} has both {} and {} in the place of {}: write the one meant", origin_->path(),
                                  found->classInfo().name(), own.name(), base.name()));
        found = component;
    }
    return found;
}

Ref<SceneObject> PathResolver::child(std::string_view key) const
{
    // Direct children only, and null instead of an error: the builder takes null as the sign to
    // create the child.
    for (const Ref<Transform> child : origin_->transform()->children())
        if (isCalled(*child->object(), child->name(), key)) return child->object();
    return nullptr;
}

bool PathResolver::isCalled(const Object& thing, std::string_view name, std::string_view key) const
{
    // A label replaces the name and does not add to it: an object built from the key "Crate#2" is
    // named "Crate" but does not answer to "Crate". It also keeps a child reachable by its key
    // after a `name:` setting has renamed it.
    if (labels_)
        if (const auto label = labels_->find(thing.handle().id()); label != labels_->end()) return label->second == key;
    return name == key;
}

Ref<SceneObject> PathResolver::object(const YamlNode& node, std::string_view path) const
{
    Ref<SceneObject> current = path.starts_with('/') ? root_ : origin_;
    bool outwards = !path.starts_with('/');
    // Only the first name that is not empty may be sought outwards. In "Lamp/Bulb", Lamp may be
    // found further out, but Bulb has to lie below that Lamp. An empty path leads to the origin,
    // and "/" to the root.
    for (const std::string& name : Strings::split(path, '/'))
        if (!name.empty()) current = from(current).step(node, name, std::exchange(outwards, false));

    if (!current) node.fail(fmt::format("'{}' leads to no object", path));
    return current;
}

Ref<SceneObject> PathResolver::descendant(const YamlNode& node, std::string_view path) const
{
    // The "." uses up the one outward step, so even the first name of the path is sought only
    // below the origin.
    return object(node, fmt::format("./{}", path));
}

Ref<SceneObject> PathResolver::step(const YamlNode& node, std::string_view name, bool outwards) const
{
    if (name == "." && origin_) return origin_;
    if (name == ".." && origin_) {
        // The root is compared before the parent is read, as the root may itself hang below
        // objects that the file does not own.
        if (origin_ == root_ || !origin_->transform()->parent()) node.fail("'..' leads out of the file");
        return origin_->transform()->parent()->object();
    }

    // A bone is reached by the humanoid's name, whatever the model calls it. Where the avatar's name leads nowhere,
    // the name is taken as it stands, as for any other object.
    if (const std::optional<std::string> mapped = mappedBone(name))
        if (const Ref<SceneObject> bone = search(node, *mapped, outwards)) return bone;

    const Ref<SceneObject> found = search(node, name, outwards);
    // Gathering the known names walks the whole tree, so a tentative resolver passes an empty
    // list.
    if (!found) node.failUnknown("object", name, suggests_ ? knownNames() : std::vector<std::string>());
    return found;
}

Ref<SceneObject> PathResolver::search(const YamlNode& node, std::string_view name, bool outwards) const
{
    // An empty optional means that the index could not be used, and the walk below follows. An
    // optional that holds null means that it was used and found nothing, which is final.
    if (const std::optional<Ref<SceneObject>> found =
            index_ ? nearestIndexed(node, name, index_->named(name), outwards) : std::nullopt)
        return *found;
    return nearest(node, name, outwards, [&](const SceneObject& candidate) {
        // When not searching outwards the origin is no match for itself, so that "Arm/Arm" reaches
        // an Arm below the first one.
        return (outwards || origin_ != &candidate) && isCalled(candidate, candidate.name(), name);
    });
}

Ref<SceneObject> PathResolver::holderOf(const YamlNode& node, const ClassInfo& wanted) const
{
    std::optional<Ref<SceneObject>> found =
        index_ ? nearestIndexed(node, wanted.name(), index_->holdersOf(wanted), true) : std::nullopt;
    if (!found)
        found = nearest(node, wanted.name(), true, [&](const SceneObject& candidate) {
            return static_cast<bool>(candidate.getComponent(wanted));
        });
    if (!*found) node.fail(fmt::format("there is no {} anywhere near", wanted.name()));
    return *found;
}

Ref<SceneObject> PathResolver::nearest(const YamlNode& node, std::string_view what, bool outwards,
                                       const Test& test) const
{
    const SceneObject* top = origin_.get();
    Objects matches = shallowest(top ? Objects{top} : sceneRoots(), nullptr, test);
    // Each round climbs one parent and searches what lies below it, leaving out the branch already
    // covered. From Leg in Room/Table/Leg, a Lamp under Room is found in the third search. A match
    // in a nearer round wins over a shallower one further out; without a root the climb goes on to
    // the top of the scene.
    while (matches.empty() && outwards && top && root_ != top && top->transform()->parent()) {
        const SceneObject* searched = std::exchange(top, top->transform()->parent()->object().get());
        matches = shallowest({top}, searched, test);
    }

    if (matches.size() > 1)
        node.fail(fmt::format("'{}' could be {} or {}", what, matches[0]->path(), matches[1]->path()));
    return matches.empty() ? nullptr : matches.front();
}

/// What `nearest` finds among the index's `candidates`, which pass its test: of the searches that it makes, from the
/// origin and then from each object further out, the first that finds any; and in that one, what lies least deep.
/// Nothing when the index cannot stand in for those searches.
std::optional<Ref<SceneObject>> PathResolver::nearestIndexed(const YamlNode& node, std::string_view what,
                                                             std::span<const TreeIndex::Entry> candidates,
                                                             bool outwards) const
{
    // The spans cover the index's own tree only, so a resolver with another root, or with no
    // origin, has to walk.
    if (!index_ || !origin_ || root_.get() != &index_->root()) return std::nullopt;

    const TreeIndex::Span* searched = nullptr;
    for (const SceneObject* top = origin_.get(); top;) {
        const TreeIndex::Span* span = index_->spanOf(*top);
        // An object that the index does not know, such as one made after it, sends the whole
        // search back to `nearest`.
        if (!span) return std::nullopt;

        // What lies below the top and outside what the search before covered, least deep first.
        const TreeIndex::Entry* first = nullptr;
        // A rival at the same depth as the first. Entries come in walk order and not by depth, so
        // all in range are looked at: depths 3, 2, 2 end with a rival and fail, while 2, 2, 1 drop
        // the rival and give the last.
        const TreeIndex::Entry* second = nullptr;
        const auto consider = [&](int fromOrder, int toOrder) {
            auto entry = std::ranges::lower_bound(candidates, fromOrder, {}, &TreeIndex::Entry::order);
            for (; entry != candidates.end() && entry->order <= toOrder; ++entry) {
                // Objects destroyed since the index was made are passed over; the origin is left
                // out as in the test of `search`.
                if (!entry->object || (!outwards && entry->object == origin_)) continue;
                // Depths count from the index's root and not from `top`, which changes nothing, as
                // all candidates compared lie below the same `top`.
                if (!first || entry->depth < first->depth) {
                    first = &*entry;
                    second = nullptr;
                } else if (entry->depth == first->depth && !second) {
                    second = &*entry;
                }
            }
        };
        if (searched) {
            // The searched branch is cut out of the run: with a top of 0 to 9 and a branch of 3 to
            // 5, this looks at 0 to 2, the top itself included, and then at 6 to 9.
            consider(span->first, searched->first - 1);
            consider(searched->last + 1, span->last);
        } else {
            consider(span->first, span->last);
        }
        if (second)
            node.fail(fmt::format("'{}' could be {} or {}", what, first->object->path(), second->object->path()));
        if (first) return first->object;

        if (!outwards || top == root_.get()) break;
        searched = span;
        const Ref<Transform> parent = top->transform()->parent();
        top = parent ? parent->object().get() : nullptr;
    }
    // A null reference and not an empty optional, so that the caller does not repeat the search by
    // walking.
    return Ref<SceneObject>();
}

std::optional<std::string> PathResolver::mappedBone(std::string_view name) const
{
    const std::optional<HumanBone> bone = humanBoneNamed(name);
    if (!bone || !origin_) return std::nullopt;

    const auto renamed = [&](const Animator& animator) -> std::optional<std::string> {
        if (!animator.avatar()) return std::nullopt;
        // A bone whose object already bears the asked name counts as unmapped, as the plain search
        // in `step` looks for that very name anyway.
        for (const Avatar::BoneName& entry : animator.avatar()->bones)
            if (entry.bone == *bone && entry.object != name) return entry.object;
        return std::nullopt;
    };
    // The nearest body: outwards from the origin, the first object that holds animators, its own or its parts'.
    // Another body further out, whose avatar may name its bones otherwise, is never looked at.
    for (Ref<SceneObject> scope = origin_; scope;) {
        const List<Ref<Animator>> animators = scope->getComponentsInChildren<Animator>(Inactive::include);
        if (!animators.empty()) {
            for (const Ref<Animator> animator : animators)
                if (const std::optional<std::string> found = renamed(*animator)) return found;
            // Reached also when the animators here have no avatar, or none that renames the bone;
            // the name is then taken as written.
            return std::nullopt;
        }
        if (scope == root_ || !scope->transform()->parent()) break;
        scope = scope->transform()->parent()->object();
    }
    return std::nullopt;
}

std::vector<std::string> PathResolver::knownNames() const
{
    std::vector<std::string> names;
    shallowest(root_ ? Objects{root_.get()} : sceneRoots(), nullptr, [&](const SceneObject& object) {
        names.push_back(object.name());
        // Never a match, so the walk goes through every level and the names are gathered on the
        // way.
        return false;
    });
    return names;
}

}
