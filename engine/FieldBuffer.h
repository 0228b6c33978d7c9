#pragma once
// A buffer of samples whose contents the caller overwrites: resizing neither
// fills it nor keeps the old values, and a buffer of the same size keeps its
// storage (no fresh pages to fault in). For plain value types only.

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>
#include <span>
#include <type_traits>

namespace ond {

template <class T>
class FieldBuffer {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

public:
    // n elements of unspecified value; the old ones are gone. A different
    // size frees the old storage before it takes the new one, so a resize
    // never holds both.
    void Resize(std::size_t n)
    {
        if (n == size_)
            return;
        storage_.reset();
        size_ = 0;
        if (n == 0)
            return;
        void* raw = std::malloc(n * sizeof(T));
        if (raw == nullptr)
            throw std::bad_alloc();
        storage_.reset(static_cast<T*>(raw));
        size_ = n;
    }

    T* data() { return storage_.get(); }
    const T* data() const { return storage_.get(); }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T& operator[](std::size_t i) { return storage_.get()[i]; }
    const T& operator[](std::size_t i) const { return storage_.get()[i]; }
    const T& front() const { return storage_.get()[0]; }
    T* begin() { return data(); }
    T* end() { return data() + size_; }
    const T* begin() const { return data(); }
    const T* end() const { return data() + size_; }
    operator std::span<const T>() const { return {data(), size_}; }

    void swap(FieldBuffer& other) noexcept
    {
        storage_.swap(other.storage_);
        std::swap(size_, other.size_);
    }

private:
    struct Free {
        void operator()(T* p) const { std::free(p); }
    };
    std::unique_ptr<T, Free> storage_;
    std::size_t size_ = 0;
};

} // namespace ond
