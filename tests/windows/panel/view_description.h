#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the running panel shows, as its embedding describes it on request (the message
// "ProctylDescribeView" with PROCTYL_INSPECT_FILE set): the window and every visible item in tree
// order. Rectangles are in screen pixels.
struct ViewItem {
    int depth = 0;
    std::string type;  // "TalvirFilledButton", "QQuickText", ...
    std::string name;  // objectName
    std::string text;  // the item's text property, if it has one (UTF-8)
    std::optional<bool> checked;
    bool enabled = true;
    bool active_focus = false;
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double CentreX() const { return x + width / 2; }
    double CentreY() const { return y + height / 2; }
};

struct ViewDescription {
    double x = 0;  // the Qt window's client area on the screen
    double y = 0;
    double width = 0;
    double height = 0;
    double device_pixel_ratio = 1;
    std::string active_focus_item;  // "<type> <objectName>", empty when none
    std::vector<ViewItem> items;

    // The first item of that object name, or nothing.
    const ViewItem* Named(std::string_view name) const;
    // The first item whose text is exactly `text`.
    const ViewItem* WithText(std::string_view text) const;
    // Every text shown, joined by new lines: for messages of failed checks.
    std::string Texts() const;
};

// Nothing when the text is not a description.
std::optional<ViewDescription> ParseViewDescription(std::string_view json);
