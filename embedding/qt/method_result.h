#pragma once

#include <functional>

#include "proctyl/embedding.h"
#include "proctyl/module.h"

// Calls handed to a plugin and not answered yet. A ProctylMethodResultRef is a number that is
// never reused, not an address: an answer that comes after its engine is gone finds nothing and
// is ignored instead of touching freed memory.
namespace proctyl::embedding {

ProctylMethodResultRef openPendingCall(ProctylMessenger* messenger,
                                       std::function<void(MethodReply)> reply);

// The messenger is going away with its module: its unanswered calls are dropped without a reply.
void dropPendingCalls(ProctylMessenger* messenger);

}  // namespace proctyl::embedding
