#pragma once
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

namespace Torvane {

/// A vector of plain values that keeps its first `Inline` entries inside itself, so that reading a short one reads
/// no other memory. Longer ones move to the heap, as a vector does.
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

    T* begin() { return data_; }
    T* end() { return data_ + size_; }
    const T* begin() const { return data_; }
    const T* end() const { return data_ + size_; }

    T& operator[](size_t index) { return data_[index]; }
    const T& operator[](size_t index) const { return data_[index]; }
    T& front() { return data_[0]; }

    void push_back(T value)
    {
        reserve(size_ + 1);
        data_[size_++] = value;
    }
    void pop_back() { --size_; }

    T* insert(const T* place, T value)
    {
        const size_t index = place - data_;
        reserve(size_ + 1);
        std::memmove(data_ + index + 1, data_ + index, (size_ - index) * sizeof(T));
        data_[index] = value;
        ++size_;
        return data_ + index;
    }

    T* erase(const T* place)
    {
        const size_t index = place - data_;
        std::memmove(data_ + index, data_ + index + 1, (size_ - index - 1) * sizeof(T));
        --size_;
        return data_ + index;
    }

    /// New entries are value-initialised.
    void resize(size_t size)
    {
        reserve(size);
        for (size_t index = size_; index < size; ++index) data_[index] = T{};
        size_ = static_cast<uint32_t>(size);
    }

    /// Room for at least that many; a growth at least doubles it.
    void reserve(size_t wanted)
    {
        if (wanted <= capacity_) return;
        const size_t capacity = std::max(wanted, size_t{capacity_} * 2);
        T* grown = new T[capacity];
        std::memcpy(grown, data_, size_ * sizeof(T));
        if (data_ != inline_) delete[] data_;
        data_ = grown;
        capacity_ = static_cast<uint32_t>(capacity);
    }

private:
    void append(const InlineVector& other)
    {
        reserve(size_ + other.size_);
        std::memcpy(data_ + size_, other.data_, other.size_ * sizeof(T));
        size_ += other.size_;
    }

    void take(InlineVector& other)
    {
        if (other.data_ == other.inline_) {
            std::memcpy(inline_, other.inline_, other.size_ * sizeof(T));
        } else {
            data_ = std::exchange(other.data_, other.inline_);
            capacity_ = std::exchange(other.capacity_, static_cast<uint32_t>(Inline));
        }
        size_ = std::exchange(other.size_, 0);
    }

    void release()
    {
        if (data_ != inline_) delete[] data_;
        data_ = inline_;
        capacity_ = Inline;
        size_ = 0;
    }

    T* data_ = inline_;
    uint32_t size_ = 0;
    uint32_t capacity_ = Inline;
    T inline_[Inline];
};

}
