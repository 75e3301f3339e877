#pragma once
// Lifetime tokens. Anything that owns subscriptions, tweens, routines or
// delayed calls derives from `Object`; when it dies, all of them end with it.
// `Ref<T>` is the weak handle to hold anything you do not own.
#include <memory>
#include <type_traits>

namespace engine {

/// Base of every owner. Not copyable: a copy would share nothing of the
/// original's subscriptions. Moving is not allowed either, so references stay valid.
class Object {
public:
    Object() : _life(std::make_shared<Life>(Life{this})) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { _life->object = nullptr; }

    struct Life {
        Object* object;
    };
    /// The token that weak handles and bound callbacks watch.
    const std::shared_ptr<Life>& GetLife() const { return _life; }
    /// Ends everything bound to this object now, before it dies (used by late
    /// destruction). Weak handles taken afterwards are empty from the start.
    void ExpireBindings() { _life->object = nullptr; }
    bool IsExpired() const { return _life->object == nullptr; }

private:
    std::shared_ptr<Life> _life;
};

/// A weak handle. Empty when the target is gone; never dangles.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    Ref(T& target) { Reset(&target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : _life(other.Life()), _ptr(other.GetRaw()) {}

    void Reset(T* target = nullptr) {
        _ptr = target;
        if (target)
            _life = static_cast<const Object*>(target)->GetLife();
        else
            _life.reset();
    }
    T* Get() const {
        auto life = _life.lock();
        return life && life->object ? _ptr : nullptr;
    }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }

    const std::weak_ptr<Object::Life>& Life() const { return _life; }
    T* GetRaw() const { return _ptr; }

private:
    std::weak_ptr<Object::Life> _life;
    T* _ptr = nullptr;
};

/// A life token for an interface that is not itself an `Object`: an
/// implementer's token ends with it, so `WeakRef` can watch any implementer.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) : Lifetime() {}
    Lifetime& operator=(const Lifetime&) { return *this; }
    const Object& Token() const { return _token; }

private:
    Object _token;
};

/// A weak handle to an implementer of an interface that holds a `Lifetime`
/// (`T::GetLifetime()`). Empty once the target is gone; never dangles.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* target) { Reset(target); }
    void Reset(T* target = nullptr) {
        _ptr = target;
        if (target)
            _life = target->GetLifetime().Token().GetLife();
        else
            _life.reset();
    }
    T* Get() const {
        auto life = _life.lock();
        return life && life->object ? _ptr : nullptr;
    }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }

private:
    std::weak_ptr<Object::Life> _life;
    T* _ptr = nullptr;
};

template <class T>
Ref<T> MakeRef(T& target) {
    return Ref<T>(&target);
}

}  // namespace engine
