#pragma once
#include "platform/base/Fault.h"

/// Marks a private field that asset files set and clones copy, as they do public ones. Its class needs
/// `friend Reflection;`.
#define STORED [[clang::annotate("stored")]]

namespace Torvane {

class ClassInfo;
class Object;
struct Reflection;

/// What all `Ref`s are made of: a slot in the table of living objects, and the life of that slot that is meant.
class RefBase {
public:
    constexpr RefBase() = default;

    /// The target, or null when there is none or it has been destroyed.
    Object* target() const
    {
        const Slot& slot = slots_[index_];
        return slot.generation == generation_ ? slot.object : nullptr;
    }

    explicit operator bool() const { return target() != nullptr; }

    /// Asks for what `target` reads, to be read soon: a walk over many refs asks some turns ahead, as the table of
    /// living objects is too large to stay in the cache.
    void prefetchTarget() const { __builtin_prefetch(&slots_[index_]); }

    /// Tells targets apart for good, even after they are destroyed.
    uint64_t id() const { return uint64_t{generation_} << 32 | index_; }

    friend bool operator==(const RefBase& a, const RefBase& b) { return a.target() == b.target(); }

private:
    friend Object;

    struct Slot {
        Object* object;
        uint32_t generation;
        uint32_t nextFree;
    };

    static Slot emptySlot_;
    static Slot* slots_;

    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

/// The base of whatever a `Ref` can point at: scene objects, components and assets.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    virtual const std::string& name() const = 0;

    /// The most derived class. Not to be asked in a constructor.
    const ClassInfo& classInfo() const { return class_ ? *class_ : findClassInfo(); }

    /// Whether this is of the class, derives from it or implements it.
    bool is(const ClassInfo& wanted) const;
    template <class T> bool is() const;

    /// False once destroyed. The memory itself lasts until the frame is over.
    bool isAlive() const { return static_cast<bool>(self_); }

    RefBase handle() const { return self_; }

    /// Called after a listener or an animation clip has written one of the reflected fields.
    virtual void afterFieldWritten() {}

    /// Makes sure that the next `count` objects take their slots in the table of living objects without growing it,
    /// however many stand already, so that those made in play do not reach for the heap when the table is full.
    static void makeRoom(size_t count);

protected:
    /// Makes every `Ref` to this object read as missing.
    void expire();

    /// Makes every `Ref` to `other` lead to this object instead.
    void takeIdentityOf(Object& other);

private:
    friend ClassInfo;

    const ClassInfo& findClassInfo() const;
    /// The slots that `RefBase::slots_` points at; slot 0 stays empty.
    static std::vector<RefBase::Slot>& slotTable();

    RefBase self_;
    mutable const ClassInfo* class_ = nullptr;
};

using InstanceTest = bool (*)(const Object&);

const ClassInfo& classOf(const std::type_info& type, InstanceTest test);

template <class T> bool isInstanceOf(const Object& object)
{
    return dynamic_cast<const T*>(&object) != nullptr;
}

/// The class `T` as a value, for code that is told at run time what to look for.
template <class T> const ClassInfo& classOf()
{
    static const ClassInfo& info = classOf(typeid(T), &isInstanceOf<T>);
    return info;
}

template <class T> bool Object::is() const
{
    return is(classOf<T>());
}

}
