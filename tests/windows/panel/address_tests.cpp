// Opening an address on this machine reaches the shell (ShellExecuteW): the session made the
// recorder the prefix's handler of web addresses, so no browser starts.
#include "hex_text.h"
#include "panel_groups.h"
#include "panel_world.h"

namespace {

void OpeningAnAddressReachesTheShell(Check& check) {
    PanelCase world(check);
    PrepareRunningServer(world);
    PanelLaunch launch = world.Launch();
    const std::wstring record = world.Folder() + L"\\opened.txt";
    launch.environment[L"PROCTYL_TEST_URL_RECORD"] = record;
    PanelRun panel(launch);
    if (!StartAndWaitForTitle(world, panel, kRunningTitle)) {
        return;
    }
    const auto view = panel.WaitForView(
        [](const ViewDescription& shown) { return shown.Named("address-open") != nullptr; });
    const ViewItem* open = view ? view->Named("address-open") : nullptr;
    if (!check.Expect(open != nullptr, "the address card offers to open the address")) {
        return;
    }
    panel.Click(*open);
    check.Expect(WaitUntil([&] { return !world.ReadFile(record).empty(); }, 15000),
                 "the shell started the handler");
    std::string line = world.ReadFile(record);
    if (!line.empty() && line.back() == '\n') {
        line.pop_back();
    }
    // "Open on this machine": the server's own page on this machine, at the status's port.
    check.ExpectEqual(FromHex(line), std::string("http://localhost:8080"),
                      "the handler got the server's local address");
}

}  // namespace

std::vector<TestCase> AddressTests() {
    return {
        {"opening an address reaches the shell", OpeningAnAddressReachesTheShell},
    };
}
