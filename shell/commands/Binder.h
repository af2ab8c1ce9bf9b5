/*
 * Turns a pointer to a service function into a Command. bind() reads each parameter type through
 * the Param<P> traits to get its role and type name, turns "inout " names into InOut parameters,
 * and stores a run closure. When run, call() fills a tuple of storage from the typed words in
 * order and calls the service with what pass() yields. It then prints the result and each out or
 * inout value, and records returned or given-out entity ids in the context.
 */
#pragma once
// Binds a service (a function of the module) to a command: each parameter's type says how it is given. By value or
// const reference: typed in. Non-const reference: given out and printed (or typed, changed and printed when its
// name starts with "inout "). A curve or arc by const reference or pointer: typed as an id, opened for read for
// the call. The renderer style: the shell's own object.

#include "host/application/Application.h"
#include "host/entities/Arc.h"
#include "host/entities/Curve.h"
#include "shell/commands/Command.h"
#include "shell/commands/ValueTraits.h"

#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <utility>

namespace shell {

namespace binding {

// A typed-in value, kept by copy in the storage tuple; it prints nothing because In values are not
// shown after the call.
template <class T>
struct Typed {
    using Storage = T;
    static constexpr Parameter::Role kRole = Parameter::Role::In;
    static const char* type() { return ValueTraits<T>::kType; }
    static void take(Storage& s, const Token& t, CallContext& c) { s = ValueTraits<T>::parse(t, c); }
    static const T& pass(Storage& s) { return s; }
    static std::string print(const Storage&) { return {}; }
};

// True when ValueTraits<T> has a parse taking a token and a context, i.e. the kind can be typed.
template <class T, class = void>
struct Typeable : std::false_type {};
template <class T>
struct Typeable<
    T, std::void_t<decltype(ValueTraits<T>::parse(std::declval<const Token&>(), std::declval<CallContext&>()))>>
    : std::true_type {};

// Storage starts default-constructed in the tuple, so a pure Out parameter hands the service that
// value to fill in.
template <class T>
struct GivenOut {
    using Storage = T;
    static constexpr Parameter::Role kRole = Parameter::Role::Out;
    static const char* type() { return ValueTraits<T>::kType; }
    // Only values that can be typed can be given in and out; the binder refuses "inout" for the others.
    static void take(Storage& s, const Token& t, CallContext& c)
    {
        // if constexpr lets kinds without parse still be bound as pure Out parameters.
        if constexpr (Typeable<T>::value)
            s = ValueTraits<T>::parse(t, c);
        else
            throw std::logic_error("a value of this kind cannot be typed");
    }
    static T& pass(Storage& s) { return s; }
    static std::string print(const Storage& s) { return ValueTraits<T>::print(s); }
};

// An entity of kind T, opened for read while the service runs.
template <class T>
struct Opened {
    using Storage = host::ObjectPtr<T>;
    static constexpr Parameter::Role kRole = Parameter::Role::In;
    static const char* type() { return "id"; }
    // A null id leaves the storage empty. The pointer form then passes nullptr, and the reference
    // form throws when passed.
    static void take(Storage& s, const Token& t, CallContext& c)
    {
        const terrain::EntityId id = c.entity(t);
        if (id.isNull())
            return;
        // The opened object stays in the storage tuple until call() returns, so it stays open for
        // the service.
        const host::ErrorStatus status = host::application().workingDatabase().openObject(s, id, host::OpenMode::Read);
        if (status != host::ErrorStatus::eOk)
            throw ArgumentError(CallContext::describe(id) + " cannot be opened for this service (" +
                                host::statusName(status) + ")");
    }
    static std::string print(const Storage&) { return {}; }
};

// Picks the handling from the parameter's type. By value and const T& (not an entity) are typed
// in, and a non-const T& is given out. A const entity& or const entity* is opened by id, and the
// renderer style is supplied. Other forms, such as a non-const pointer, match none and do not
// compile.
template <class P, class = void>
struct Param;
template <class P>
struct Param<P, std::enable_if_t<!std::is_reference_v<P> && !std::is_pointer_v<P>>> : Typed<P> {};
template <class T>
struct Param<const T&, std::enable_if_t<!std::is_base_of_v<host::Entity, T>>> : Typed<T> {};
template <class T>
struct Param<T&, std::enable_if_t<!std::is_const_v<T> && !std::is_base_of_v<terrain::RendererStyle, T>>> : GivenOut<T> {
};
template <class T>
struct Param<const T&, std::enable_if_t<std::is_base_of_v<host::Entity, T>>> : Opened<T> {
    // Unlike the pointer form, a reference cannot be null, so the null id is refused here.
    static const T& pass(host::ObjectPtr<T>& s)
    {
        if (!s)
            throw ArgumentError("this service needs an entity, not the null id");
        return *s;
    }
};
template <class T>
struct Param<const T*, std::enable_if_t<std::is_base_of_v<host::Entity, T>>> : Opened<T> {
    static const T* pass(host::ObjectPtr<T>& s) { return s.get(); }
};
// The renderer style is never typed: storage is empty, take does nothing, and pass() hands over
// the context's style.
template <>
struct Param<terrain::RendererStyle&> {
    struct Storage {};
    static constexpr Parameter::Role kRole = Parameter::Role::Supplied;
    static const char* type() { return "renderer style"; }
    static void take(Storage&, const Token&, CallContext&) {}
    static std::string print(const Storage&) { return {}; }
};

template <class P>
using StorageOf = typename Param<P>::Storage;

template <class P>
decltype(auto) pass(StorageOf<P>& storage, CallContext& context)
{
    // The service receives the shell's own style from the context rather than anything held in
    // storage.
    if constexpr (std::is_same_v<P, terrain::RendererStyle&>)
        return (context.rendererStyle());
    else
        return Param<P>::pass(storage);
}

template <class R>
std::string printResult(const R& value)
{
    return ValueTraits<std::decay_t<R>>::print(value);
}

template <class R, class... P, std::size_t... I>
void call(R (*service)(P...), const std::vector<Parameter>& parameters, const std::vector<Token>& words,
          CallContext& context, const std::string& name, std::index_sequence<I...>)
{
    std::tuple<StorageOf<P>...> storage;
    std::size_t next = 0;
    // next counts typed words only; parameters that are not typed are skipped without using a
    // word. Errors are renamed by typed position, e.g. the second typed word failing gives
    // "argument 2 (name): ...". The comma fold runs left to right, so words are taken in parameter
    // order.
    const auto take = [&](auto& slot, const Parameter& parameter, auto taker) {
        if (!parameter.isTyped())
            return;
        const Token& word = words[next];
        try {
            taker(slot, word);
        } catch (const ArgumentError& e) {
            throw ArgumentError("argument " + std::to_string(next + 1) + " (" + parameter.name + "): " + e.what());
        }
        ++next;
    };
    (take(std::get<I>(storage), parameters[I],
          [&](StorageOf<P>& slot, const Token& word) { Param<P>::take(slot, word, context); }),
     ...);
    (void)take; // a service without parameters takes nothing
    std::string result;
    if constexpr (std::is_void_v<R>) {
        service(pass<P>(std::get<I>(storage), context)...);
    } else {
        // A returned EntityId is also given to the context, as well as printed.
        const auto value = service(pass<P>(std::get<I>(storage), context)...);
        result = printResult<R>(value);
        if constexpr (std::is_same_v<std::decay_t<R>, terrain::EntityId>)
            context.gave(value);
    }
    // Prints "name -> result", or just the name when the service returns void or the result prints
    // as empty.
    context.out() << name << (result.empty() ? "" : " -> " + result) << "\n";
    const auto show = [&](const Parameter& parameter, const std::string& printed) {
        // Only Out and InOut parameters are shown, each as "  name = value" under the result line.
        if (parameter.role == Parameter::Role::Out || parameter.role == Parameter::Role::InOut)
            context.out() << "  " << parameter.name << " = " << printed << "\n";
    };
    (show(parameters[I], Param<P>::print(std::get<I>(storage))), ...);
    (void)show;
    const auto remember = [&](const auto& slot, const Parameter& parameter) {
        // Only Out ids that are not null are recorded; InOut ids are printed but not given to the
        // context.
        if constexpr (std::is_same_v<std::decay_t<decltype(slot)>, terrain::EntityId>)
            if (parameter.role == Parameter::Role::Out && !slot.isNull())
                context.gave(slot);
    };
    (remember(std::get<I>(storage), parameters[I]), ...);
    (void)remember;
    (void)parameters;
}

template <class R>
const char* resultType()
{
    // Void services have an empty result type.
    if constexpr (std::is_void_v<R>)
        return "";
    else
        return ValueTraits<std::decay_t<R>>::kType;
}

} // namespace binding

// A command running the service. `names` gives each parameter's name in order ("inout values" marks an array the
// service changes in place); a count that does not match the service's is a mistake of the table
// (std::logic_error).
template <class R, class... P>
Command bind(const std::string& name, R (*service)(P...), std::vector<std::string> names, const std::string& summary)
{
    // The table must name every parameter; the check runs when the command is built, not when it
    // is run.
    if (names.size() != sizeof...(P))
        throw std::logic_error("command " + name + ": " + std::to_string(names.size()) + " names for " +
                               std::to_string(sizeof...(P)) + " parameters");
    Command command;
    command.name = name;
    command.summary = summary;
    command.resultType = binding::resultType<R>();
    command.service = reinterpret_cast<const void*>(service);
    // The extra last element keeps the arrays from being empty when the service has no parameters.
    const Parameter::Role roles[] = {binding::Param<P>::kRole..., Parameter::Role::In};
    const char* types[] = {binding::Param<P>::type()..., ""};
    for (std::size_t i = 0; i < sizeof...(P); ++i) {
        Parameter parameter{names[i], types[i], roles[i]};
        // "inout " is allowed only on parameters given out, e.g. "inout values" becomes "values"
        // with role InOut; anything else throws logic_error.
        if (parameter.name.rfind("inout ", 0) == 0) {
            if (parameter.role != Parameter::Role::Out)
                throw std::logic_error("command " + name + ": " + parameter.name + " is not given out");
            parameter.name.erase(0, 6);
            parameter.role = Parameter::Role::InOut;
        }
        command.parameters.push_back(parameter);
    }
    const std::vector<Parameter> parameters = command.parameters;
    // Checking the word count against the typed count here keeps words[next] in range inside
    // call().
    const std::size_t typed = command.typedCount();
    command.run = [service, parameters, typed, name](const std::vector<Token>& words, CallContext& context) {
        if (words.size() != typed)
            throw ArgumentError(name + " takes " + std::to_string(typed) + " argument" + (typed == 1 ? "" : "s") +
                                ", not " + std::to_string(words.size()));
        binding::call(service, parameters, words, context, name, std::index_sequence_for<P...>());
    };
    return command;
}

} // namespace shell
