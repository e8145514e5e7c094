#pragma once
// Non-owning handles that know when their target is gone.

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace platform {

/// Base of every object a Ref can point at. Its life token dies with the object (or earlier,
/// when the engine tears the object down), so handles read as null from then on.
class Trackable {
public:
    Trackable() : life_(std::make_shared<char>(0)) {}
    // A copy is a new object with a life of its own.
    Trackable(const Trackable&) : Trackable() {}
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): nothing is copied, so nothing can go wrong
    Trackable& operator=(const Trackable&) { return *this; }
    virtual ~Trackable() = default;

    /// A weak token that expires when this object is torn down.
    [[nodiscard]] std::weak_ptr<const void> lifeToken() const { return life_; }

    /// False once the engine has started tearing the object down.
    [[nodiscard]] bool isAlive() const { return life_ != nullptr; }

protected:
    /// Ends the life early: handles read null before destructors run.
    void endLife() { life_.reset(); }

private:
    std::shared_ptr<char> life_;
};

/// A handle to a Trackable that reads as null once its target is destroyed.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target) {
        if (target) life_ = target->lifeToken();
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    /// The target, or nullptr once it is gone.
    [[nodiscard]] T* get() const { return life_.expired() ? nullptr : target_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    /// Forgets the target.
    void reset() { *this = Ref(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    T* target_ = nullptr;
    std::weak_ptr<const void> life_;
};

/// A handler that runs `fn(*target, args...)` while the target lives and does nothing once it is
/// gone: the form every button, event and delayed call that may outlive its component takes.
/// `fn` is a member function pointer or a callable taking `T&` first.
template <class T, class Fn> [[nodiscard]] auto ifAlive(T* target, Fn fn) {
    return [ref = Ref<T>(target), fn = std::move(fn)](auto&&... args) {
        if (T* alive = ref.get()) std::invoke(fn, *alive, std::forward<decltype(args)>(args)...);
    };
}

} // namespace platform
