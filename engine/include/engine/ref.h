#pragma once

#include <cstddef>
#include <new>
#include <utility>
#include <vector>

namespace engine {

// Intrusive reference count. Objects start with one reference owned by their
// creator; `autorelease` hands that reference to the release pool, which the
// director drains after every frame.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain() { ++refs_; }
    void release();
    Ref* autorelease();
    unsigned getReferenceCount() const { return refs_; }

protected:
    Ref() = default;
    virtual ~Ref() = default;

private:
    unsigned refs_ = 1;
};

// Objects whose creator's reference is released at the end of the frame.
class ReleasePool {
public:
    static void add(Ref* object);
    // Releases everything added so far (objects added while draining are kept
    // for the next drain).
    static void drain();
    static std::size_t size();
};

// Owning pointer: retains on copy, releases on destruction.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* p) : p_(p) {
        if (p_) p_->retain();
    }
    RefPtr(const RefPtr& o) : RefPtr(o.p_) {}
    RefPtr(RefPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    ~RefPtr() {
        if (p_) p_->release();
    }
    RefPtr& operator=(RefPtr o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    bool operator==(const RefPtr& o) const { return p_ == o.p_; }
    bool operator==(const T* o) const { return p_ == o; }
    void reset(T* p = nullptr) { *this = RefPtr(p); }

private:
    T* p_ = nullptr;
};

// A vector of retained objects. Copying it retains every element, so a copy of
// a child list stays valid while callbacks remove nodes from the original.
template <class T>
class RefVector {
public:
    using iterator = typename std::vector<T*>::const_iterator;

    RefVector() = default;
    RefVector(const RefVector& o) : items_(o.items_) { retainAll(); }
    RefVector(RefVector&& o) noexcept : items_(std::move(o.items_)) { o.items_.clear(); }
    RefVector& operator=(const RefVector& o) {
        if (this != &o) {
            RefVector copy(o);
            std::swap(items_, copy.items_);
        }
        return *this;
    }
    RefVector& operator=(RefVector&& o) noexcept {
        std::swap(items_, o.items_);
        return *this;
    }
    ~RefVector() { clear(); }

    void pushBack(T* p) {
        p->retain();
        items_.push_back(p);
    }
    void insert(std::size_t index, T* p) {
        p->retain();
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), p);
    }
    // Removes the first occurrence; returns whether it was there.
    bool eraseObject(T* p) {
        for (auto it = items_.begin(); it != items_.end(); ++it) {
            if (*it == p) {
                items_.erase(it);
                p->release();
                return true;
            }
        }
        return false;
    }
    void erase(std::size_t index) {
        T* p = items_[index];
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
        p->release();
    }
    void clear() {
        auto old = std::move(items_);
        items_.clear();
        for (T* p : old) p->release();
    }
    void reserve(std::size_t n) { items_.reserve(n); }

    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    T* at(std::size_t i) const { return items_[i]; }
    T* operator[](std::size_t i) const { return items_[i]; }
    T* front() const { return items_.front(); }
    T* back() const { return items_.back(); }
    bool contains(const T* p) const {
        for (T* q : items_)
            if (q == p) return true;
        return false;
    }
    iterator begin() const { return items_.begin(); }
    iterator end() const { return items_.end(); }
    // Direct access for stable sorting by the owner.
    std::vector<T*>& raw() { return items_; }
    const std::vector<T*>& raw() const { return items_; }

private:
    void retainAll() {
        for (T* p : items_) p->retain();
    }
    std::vector<T*> items_;
};

// The create pattern: allocate without throwing, init, hand to the release
// pool. Returns null when allocation or init fails.
template <class T, class... Args>
T* makeAutoreleased(Args&&... args) {
    T* p = new (std::nothrow) T();
    if (p && p->init(std::forward<Args>(args)...)) {
        p->autorelease();
        return p;
    }
    delete p;
    return nullptr;
}

}  // namespace engine

// `static T* create()` for a class whose `bool init()` takes no arguments.
#define ENGINE_CREATE_FUNC(Type) \
    static Type* create() { return ::engine::makeAutoreleased<Type>(); }
