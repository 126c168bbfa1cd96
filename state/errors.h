#pragma once

#include <exception>
#include <stdexcept>

namespace state {

// A fault of the data itself (a value of the wrong JSON type, JSON that is not an object).
// Building again cannot mend it, so a build that fails with it is not retried.
class DataFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A holder operation used after its build or its container has gone.
class DisposedError : public std::logic_error {
public:
    DisposedError() : std::logic_error("the holder or its container is gone") {}
};

inline bool isDataFault(const std::exception_ptr& error) {
    if (!error)
        return false;
    try {
        std::rethrow_exception(error);
    } catch (const DataFault&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace state
