/*
 * Chains a logging handler onto a task that has no awaiter.
 */
#include "detached_task.h"

#include <QDebug>
#include <exception>

namespace proctyl {

void runDetached(QCoro::Task<> task, const char* failureNote) {
    // Only the pointer is captured, so failureNote must outlive the task, as a string literal
    // does.
    task.then([] {},
              [failureNote](const std::exception& error) {
                  qWarning().noquote() << failureNote << error.what();
              });
}

}  // namespace proctyl
