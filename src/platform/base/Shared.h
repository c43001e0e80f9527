#pragma once
#include "platform/base/Fault.h"

#include <new>

namespace Torvane {

/// What all `Shared`s are made of: a counted box. Counts are not atomic, as the game has one thread.
class SharedBase {
public:
    SharedBase() = default;
    SharedBase(const SharedBase& other) : box_(other.box_)
    {
        if (box_) ++box_->owners;
    }
    SharedBase(SharedBase&& other) noexcept : box_(std::exchange(other.box_, nullptr)) {}
    SharedBase& operator=(SharedBase other) noexcept
    {
        std::swap(box_, other.box_);
        return *this;
    }
    ~SharedBase()
    {
        if (box_ && --box_->owners == 0) delete box_;
    }

    void* address() const { return box_ ? box_->address : nullptr; }
    int ownerCount() const { return box_ ? box_->owners : 0; }
    explicit operator bool() const { return box_ != nullptr; }

    /// Identity, not equality of contents.
    friend bool operator==(const SharedBase& a, const SharedBase& b) { return a.box_ == b.box_; }

protected:
    struct Box {
        virtual ~Box() = default;

        // Blocks: a box of a few hundred bytes or less comes from a pool for its size, so that a record or a list
        // made in play, as a damage number's is or a transform's list of children, takes the block of one gone
        // before, or one made ready, rather than the heap's. A bigger or over-aligned one comes from the heap.
        static void* operator new(std::size_t size);
        static void operator delete(void* block, std::size_t size) noexcept;
        static void* operator new(std::size_t size, std::align_val_t alignment)
        {
            return ::operator new(size, alignment);
        }
        static void operator delete(void* block, std::size_t, std::align_val_t alignment) noexcept
        {
            ::operator delete(block, alignment);
        }

        void* address = nullptr;
        int owners = 1;
    };

    explicit SharedBase(Box* box) : box_(box) {}

private:
    Box* box_ = nullptr;
};

/// A record or list that several owners alias. It starts empty, and using an empty one is a fault.
template <class T> class Shared : public SharedBase {
public:
    Shared() = default;
    Shared(std::nullptr_t) {}

    template <class... Args> static Shared make(Args&&... args)
    {
        return Shared(new Filled(std::forward<Args>(args)...));
    }

    T* get() const { return static_cast<T*>(address()); }

    T* operator->() const
    {
        if (!address()) Fault::missing(nameOfType<T>);
        return get();
    }

    T& operator*() const { return *operator->(); }
    bool operator==(std::nullptr_t) const { return !address(); }

private:
    struct Filled : Box {
        template <class... Args> explicit Filled(Args&&... args) : value(std::forward<Args>(args)...)
        {
            address = &value;
        }
        T value;
    };

    explicit Shared(Box* box) : SharedBase(box) {}
};

/// A new record with its defaults, or made from the arguments.
template <class T, class... Args> Shared<T> makeShared(Args&&... args)
{
    return Shared<T>::make(std::forward<Args>(args)...);
}

/// A new record that starts as a copy: `share(eventInfo{.Name = "Open"})`, `share(*other)`.
template <class T> Shared<T> share(T value)
{
    return Shared<T>::make(std::move(value));
}

}
