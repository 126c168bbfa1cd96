#pragma once

// The application icon's group in resources/proctyl_host.rc.
constexpr int kAppIconId = 101;
