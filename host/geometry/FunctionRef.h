#pragma once
// A non-owning reference to a callable, for visitors called once per candidate in hot searches: no allocation and
// one indirect call, where std::function may allocate for a lambda with a few captures. Valid only while the
// callable it refers to lives (as a parameter, for the length of the call).

#include <type_traits>
#include <utility>

namespace host {

template <class Signature>
class FunctionRef;

template <class R, class... Args>
class FunctionRef<R(Args...)> {
public:
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, FunctionRef>>>
    FunctionRef(F&& f) // NOLINT: converts implicitly, like std::function
        : object_(const_cast<void*>(static_cast<const void*>(&f))), call_([](void* object, Args... args) -> R {
              return (*static_cast<std::remove_reference_t<F>*>(object))(std::forward<Args>(args)...);
          })
    {}
    R operator()(Args... args) const { return call_(object_, std::forward<Args>(args)...); }

private:
    void* object_;
    R (*call_)(void*, Args...);
};

} // namespace host
