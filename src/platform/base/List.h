#pragma once
#include "platform/base/BlockPool.h"
#include "platform/base/Shared.h"

namespace Torvane {

/// The pool for a list's room of so many bytes, up to eight handles' worth; null for the heap.
BlockPool* listRoomBlocks(std::size_t bytes, std::size_t alignment);

/// A bounds-checked list, copied by value. A range-for visits the entries that the list had when the loop began,
/// whatever the loop's body and the events it fires do to the list; a loop by index sees their changes.
template <class T> class List {
    // The wrapper keeps List<bool> from being packed into bits.
    struct Entry {
        T value;
    };
    /// A short list's room comes from pools, so that one made in play allocates nothing once its like have come
    /// and gone, or room has been made ready.
    using Entries = std::vector<Entry, PooledRoom<Entry, listRoomBlocks>>;

public:
    template <class Value> class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(const Shared<Entries>& entries) : entries_(entries) {}

        Value& operator*() const { return (*entries_.get())[index_].value; }
        Iterator& operator++()
        {
            ++index_;
            return *this;
        }
        void operator++(int) { ++index_; }
        bool operator==(std::default_sentinel_t) const { return !entries_ || index_ == entries_.get()->size(); }

    private:
        Shared<Entries> entries_;  ///< Sharing them is what makes a change to the list work on a copy.
        size_t index_ = 0;
    };

    List() = default;
    List(std::initializer_list<T> values)
    {
        for (const T& value : values) add(value);
    }
    List(const List& other) { addAll(other); }
    List(List&&) noexcept = default;
    List& operator=(List&&) noexcept = default;
    List& operator=(const List& other)
    {
        if (this == &other) return *this;
        // Held, since clearing may free the record that `other` lies in.
        const Shared<Entries> source = other.entries_;
        clear();
        if (source) changeable() = *source;
        return *this;
    }

    int size() const { return entries_ ? static_cast<int>(entries_.get()->size()) : 0; }
    bool empty() const { return size() == 0; }
    bool hasIndex(int index) const { return index >= 0 && index < size(); }

    T& operator[](int index) { return at(index); }
    const T& operator[](int index) const { return at(index); }
    T& first() { return at(0); }
    const T& first() const { return at(0); }
    T& last() { return at(size() - 1); }
    const T& last() const { return at(size() - 1); }

    Iterator<T> begin() { return Iterator<T>(entries_); }
    Iterator<const T> begin() const { return Iterator<const T>(entries_); }
    std::default_sentinel_t end() const { return {}; }

    // Searching. An index of -1 means that there is no such entry.

    int indexOf(const T& wanted) const
    {
        return findIndex([&](const T& value) { return value == wanted; });
    }
    bool contains(const T& wanted) const { return indexOf(wanted) >= 0; }

    template <class Test> int findIndex(Test test) const
    {
        for (int index = 0; index < size(); ++index)
            if (test(at(index))) return index;
        return -1;
    }

    /// The first entry that passes; otherwise `T()`, which for handles is a missing one.
    template <class Test> T find(Test test) const
    {
        const int index = findIndex(test);
        return index >= 0 ? at(index) : T();
    }

    template <class Test> bool any(Test test) const { return findIndex(test) >= 0; }

    /// For lists of records with a `Name`: the first entry of exactly that name.
    int indexOfName(std::string_view name) const
    {
        return findIndex([&](const T& entry) { return entry->Name == name; });
    }
    T findByName(std::string_view name) const
    {
        return find([&](const T& entry) { return entry->Name == name; });
    }

    // Changing

    void add(T value) { changeable().push_back({std::move(value)}); }

    /// Adds the value unless it is there already; tells whether it did.
    bool addOnce(const T& value)
    {
        if (contains(value)) return false;
        add(value);
        return true;
    }

    void addAll(const List& other)
    {
        for (const T& value : other) add(value);
    }

    void insert(int index, T value)
    {
        if (index != size()) check(index);
        Entries& entries = changeable();
        entries.insert(entries.begin() + index, {std::move(value)});
    }

    void removeAt(int index)
    {
        check(index);
        Entries& entries = changeable();
        entries.erase(entries.begin() + index);
    }

    /// Removes the first equal entry; tells whether there was one.
    bool remove(const T& value)
    {
        const int index = indexOf(value);
        if (index >= 0) removeAt(index);
        return index >= 0;
    }

    /// Returns how many entries were removed.
    template <class Test> int removeIf(Test test)
    {
        if (empty()) return 0;
        return static_cast<int>(std::erase_if(changeable(), [&](const Entry& entry) { return test(entry.value); }));
    }

    T takeLast()
    {
        T value = last();
        changeable().pop_back();
        return value;
    }

    /// Keeps its memory, so refilling a list every frame allocates nothing.
    void clear()
    {
        if (entries_.ownerCount() > 1) entries_ = nullptr;
        if (entries_) entries_->clear();
    }

    void resize(int count)
    {
        if (count < 0) Fault::badIndex(count, size());
        changeable().resize(count);
    }

    void reserve(int count) { changeable().reserve(std::max(count, 0)); }
    void reverse() { std::reverse(changeable().begin(), changeable().end()); }

    /// Stable: entries that compare equal keep their order.
    template <class Less = std::less<>> void sort(Less less = {})
    {
        Entries& entries = changeable();
        std::stable_sort(entries.begin(), entries.end(),
                         [&](const Entry& a, const Entry& b) { return less(a.value, b.value); });
    }

    bool operator==(const List& other) const
    {
        if (size() != other.size()) return false;
        for (int index = 0; index < size(); ++index)
            if (!(at(index) == other.at(index))) return false;
        return true;
    }

private:
    void check(int index) const
    {
        if (!hasIndex(index)) Fault::badIndex(index, size());
    }

    T& at(int index) const
    {
        check(index);
        return (*entries_.get())[index].value;
    }

    Entries& changeable()
    {
        if (!entries_)
            entries_ = makeShared<Entries>();
        else if (entries_.ownerCount() > 1)
            entries_ = share(*entries_);
        return *entries_.get();
    }

    Shared<Entries> entries_;
};

}
