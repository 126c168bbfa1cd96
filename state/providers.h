#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "elements.h"
#include "provider.h"

namespace state {

// A holder defined by its controller class N and the element type E that keeps N's state.
template <class N, class E>
class ControllerProvider : public ProviderBase {
public:
    using NotifierType = N;
    using Element = E;
    using Factory = std::function<std::shared_ptr<N>()>;

    ControllerProvider(const char* name, Factory factory, Lifetime lifetime = Lifetime::KeepAlive)
        : ProviderBase(name, lifetime), factory_(std::move(factory)) {}

    Override overrideWith(Factory factory) const {
        return Override{this, [factory] { return std::shared_ptr<NotifierBase>(factory()); }};
    }

    std::shared_ptr<ElementBase> createElement(
        ContainerCore& core, std::shared_ptr<NotifierBase> notifier) const override {
        return std::make_shared<Element>(core, *this, std::static_pointer_cast<N>(notifier));
    }
    std::shared_ptr<NotifierBase> makeNotifier() const override { return factory_(); }

private:
    Factory factory_;
};

// A holder whose controller class N (a Notifier<T>) builds and changes a plain value.
template <class N>
using NotifierProvider = ControllerProvider<N, NotifierElement<N>>;

// A holder whose controller class N (an AsyncNotifier<T>) builds an asynchronous value.
template <class N>
using AsyncNotifierProvider = ControllerProvider<N, AsyncNotifierElement<N>>;

template <class T>
class FunctionNotifier final : public Notifier<T> {
public:
    explicit FunctionNotifier(std::function<T(Ref)> build) : build_(std::move(build)) {}
    T build(Ref ref) override { return build_(std::move(ref)); }

private:
    std::function<T(Ref)> build_;
};

template <class T>
class AsyncFunctionNotifier final : public AsyncNotifier<T> {
public:
    explicit AsyncFunctionNotifier(std::function<QCoro::Task<T>(Ref)> build)
        : build_(std::move(build)) {}
    QCoro::Task<T> build(Ref ref) override { return build_(std::move(ref)); }

private:
    std::function<QCoro::Task<T>(Ref)> build_;
};

// A holder of a plain value computed by a function.
template <class T>
class Provider final : public NotifierProvider<FunctionNotifier<T>> {
public:
    using Base = NotifierProvider<FunctionNotifier<T>>;
    Provider(const char* name, std::function<T(Ref)> build,
             ProviderBase::Lifetime lifetime = ProviderBase::Lifetime::KeepAlive)
        : Base(
              name, [build] { return std::make_shared<FunctionNotifier<T>>(build); }, lifetime) {}

    Override overrideWithValue(T value) const {
        return this->overrideWith([value] {
            return std::make_shared<FunctionNotifier<T>>([value](Ref) { return value; });
        });
    }
};

// A holder of an asynchronous value computed by a coroutine.
template <class T>
class AsyncProvider final : public AsyncNotifierProvider<AsyncFunctionNotifier<T>> {
public:
    using Base = AsyncNotifierProvider<AsyncFunctionNotifier<T>>;
    AsyncProvider(const char* name, std::function<QCoro::Task<T>(Ref)> build,
                  ProviderBase::Lifetime lifetime = ProviderBase::Lifetime::KeepAlive)
        : Base(
              name, [build] { return std::make_shared<AsyncFunctionNotifier<T>>(build); },
              lifetime) {}
};

}  // namespace state
