/*
 * Turns the host process's environment variables into one Behaviour, built at the first
 * CurrentBehaviour call, so a variable changed after that has no effect.
 */
#include "behaviour.h"

#include <cstdlib>
#include <string>

#include "test_engine_protocol.h"

namespace {

std::wstring Variable(const wchar_t* name) {
    const wchar_t* value = _wgetenv(name);
    return value != nullptr ? value : L"";
}

Behaviour ReadBehaviour() {
    Behaviour behaviour;
    const std::wstring fail = Variable(test_engine::kFailVariable);
    behaviour.fail_engine = fail == L"engine";
    behaviour.fail_view = fail == L"view";
    // Base 0 takes the base from the prefix: 16 and 0x10 both give 16, but 010 gives 8. Unset or
    // non-numeric text gives 0.
    behaviour.handled_message = static_cast<UINT>(
        std::wcstoul(Variable(test_engine::kHandleMessageVariable).c_str(), nullptr, 0));
    behaviour.log_messages = Variable(test_engine::kLogMessagesVariable) == L"1";
    behaviour.hold_frames = Variable(test_engine::kHoldFramesVariable) == L"1";
    behaviour.load_library = Variable(test_engine::kLoadLibraryVariable);
    return behaviour;
}

}  // namespace

const Behaviour& CurrentBehaviour() {
    static const Behaviour behaviour = ReadBehaviour();
    return behaviour;
}
