#pragma once
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

namespace Torvane {

/// A vector of plain values that keeps its first `Inline` entries inside itself, so that reading a short one reads
/// no other memory. Longer ones move to the heap, as a vector does; the pointer to them takes the place of the inline
/// entries, so that the vector is no bigger than those entries and its two counts.
template <class T, size_t Inline> class InlineVector {
    static_assert(std::is_trivially_copyable_v<T> && Inline > 0);

public:
    InlineVector() = default;
    InlineVector(const InlineVector& other) { append(other); }
    InlineVector(InlineVector&& other) noexcept { take(other); }
    InlineVector& operator=(const InlineVector& other)
    {
        if (this != &other) {
            size_ = 0;
            append(other);
        }
        return *this;
    }
    InlineVector& operator=(InlineVector&& other) noexcept
    {
        if (this != &other) {
            release();
            take(other);
        }
        return *this;
    }
    ~InlineVector() { release(); }

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    T* begin() { return data(); }
    T* end() { return data() + size_; }
    const T* begin() const { return data(); }
    const T* end() const { return data() + size_; }

    T& operator[](size_t index) { return data()[index]; }
    const T& operator[](size_t index) const { return data()[index]; }
    T& front() { return data()[0]; }

    void push_back(T value)
    {
        reserve(size_ + 1);
        data()[size_++] = value;
    }
    void pop_back() { --size_; }

    T* insert(const T* place, T value)
    {
        const size_t index = place - data();
        reserve(size_ + 1);
        T* entries = data();
        std::memmove(entries + index + 1, entries + index, (size_ - index) * sizeof(T));
        entries[index] = value;
        ++size_;
        return entries + index;
    }

    T* erase(const T* place)
    {
        T* entries = data();
        const size_t index = place - entries;
        std::memmove(entries + index, entries + index + 1, (size_ - index - 1) * sizeof(T));
        --size_;
        return entries + index;
    }

    /// New entries are value-initialised.
    void resize(size_t size)
    {
        reserve(size);
        T* entries = data();
        for (size_t index = size_; index < size; ++index) entries[index] = T{};
        size_ = static_cast<uint32_t>(size);
    }

    /// Room for at least that many; a growth at least doubles it.
    void reserve(size_t wanted)
    {
        if (wanted <= capacity_) return;
        const size_t capacity = std::max(wanted, size_t{capacity_} * 2);
        T* grown = new T[capacity];
        std::memcpy(grown, data(), size_ * sizeof(T));
        if (onHeap()) delete[] heap_;
        heap_ = grown;
        capacity_ = static_cast<uint32_t>(capacity);
    }

private:
    bool onHeap() const { return capacity_ > Inline; }
    T* data() { return onHeap() ? heap_ : inline_; }
    const T* data() const { return onHeap() ? heap_ : inline_; }

    void append(const InlineVector& other)
    {
        reserve(size_ + other.size_);
        std::memcpy(data() + size_, other.data(), other.size_ * sizeof(T));
        size_ += other.size_;
    }

    void take(InlineVector& other)
    {
        if (other.onHeap()) {
            heap_ = other.heap_;
            capacity_ = std::exchange(other.capacity_, static_cast<uint32_t>(Inline));
        } else {
            std::memcpy(inline_, other.inline_, other.size_ * sizeof(T));
        }
        size_ = std::exchange(other.size_, 0);
    }

    void release()
    {
        if (onHeap()) delete[] heap_;
        capacity_ = Inline;
        size_ = 0;
    }

    uint32_t size_ = 0;
    uint32_t capacity_ = Inline;
    union {
        T inline_[Inline];
        T* heap_;
    };
};

}
