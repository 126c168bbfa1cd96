#pragma once

#include <stdexcept>
#include <string>

#include "state/errors.h"

namespace proctyl {

// The host tool's executable does not exist (raised by the status read).
class CliUnavailableException : public std::runtime_error {
public:
    CliUnavailableException() : std::runtime_error("the host tool's executable does not exist") {}
};

// The status command ended with an exit code other than 0. Deliberately carries no data.
class CliFailedException : public std::runtime_error {
public:
    CliFailedException() : std::runtime_error("the host tool reported a failure") {}

protected:
    explicit CliFailedException(const char* what) : std::runtime_error(what) {}
};

// A status read that did not end in time; its process was killed. It counts as a failed read.
class CliTimeoutException : public CliFailedException {
public:
    CliTimeoutException() : CliFailedException("the host tool did not answer in time") {}
};

// A program could not be started at all (the platform's error, with its wording).
class CliStartError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The tool's output is not valid UTF-8.
class CliOutputEncodingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A run printed more than any answer could hold and was stopped. Reading again would only flood
// again, so a build that fails with it is not retried.
class CliOutputTooLargeError : public state::DataFault {
public:
    using state::DataFault::DataFault;
};

}  // namespace proctyl
