/*
 * Turns the JSON description of the panel into a ViewDescription and searches it.
 * ParseViewDescription insists on the outer shape, a window member and an array of items, but
 * reads single fields through helpers that replace a missing or wrongly typed member with a
 * default. The searches walk the items in the order of the JSON and return pointers into the
 * description itself.
 */
#include "view_description.h"

#include "channels/windows/plugin_json.h"

namespace {

using proctyl::plugin_json::Value;

// A member of another kind counts as missing: the text "12" gives 0, not 12.
double NumberOf(const Value& object, std::string_view key) {
    const Value* member = object.Member(key);
    return member != nullptr && member->kind == Value::Kind::kNumber ? member->number : 0;
}

std::string TextOf(const Value& object, std::string_view key) {
    const Value* member = object.Member(key);
    return member != nullptr && member->kind == Value::Kind::kString ? member->text : std::string();
}

// Keeps "not stated" apart from false, so that the caller can choose what absence means.
std::optional<bool> FlagOf(const Value& object, std::string_view key) {
    const Value* member = object.Member(key);
    if (member == nullptr || member->kind != Value::Kind::kBool) {
        return std::nullopt;
    }
    return member->boolean;
}

}  // namespace

// The pointer is valid only as long as the description lives and its items are not changed; null
// when no name matches.
const ViewItem* ViewDescription::Named(std::string_view name) const {
    for (const ViewItem& item : items) {
        if (item.name == name) {
            return &item;
        }
    }
    return nullptr;
}

const ViewItem* ViewDescription::WithText(std::string_view text) const {
    for (const ViewItem& item : items) {
        if (item.text == text) {
            return &item;
        }
    }
    return nullptr;
}

// Items without text leave no blank line, and the last text gets a new line too: "A", "" and "B"
// give "A\nB\n".
std::string ViewDescription::Texts() const {
    std::string texts;
    for (const ViewItem& item : items) {
        if (!item.text.empty()) {
            texts += item.text + "\n";
        }
    }
    return texts;
}

std::optional<ViewDescription> ParseViewDescription(std::string_view json) {
    const std::optional<Value> root = proctyl::plugin_json::Parse(json);
    const Value* window = root ? root->Member("window") : nullptr;
    const Value* items = root ? root->Member("items") : nullptr;
    // Only the outer shape decides between a description and nothing; an empty array of items is
    // still a description.
    if (window == nullptr || items == nullptr || items->kind != Value::Kind::kArray) {
        return std::nullopt;
    }
    ViewDescription description;
    description.x = NumberOf(*window, "x");
    description.y = NumberOf(*window, "y");
    description.width = NumberOf(*window, "width");
    description.height = NumberOf(*window, "height");
    description.device_pixel_ratio = NumberOf(*window, "devicePixelRatio");
    description.active_focus_item = TextOf(*window, "activeFocusItem");
    for (const Value& entry : items->items) {
        ViewItem item;
        item.depth = static_cast<int>(NumberOf(entry, "depth"));
        item.type = TextOf(entry, "type");
        item.name = TextOf(entry, "name");
        item.text = TextOf(entry, "text");
        // Stays empty for an item that states no check mark, while the two flags below fall back
        // to enabled and not focused.
        item.checked = FlagOf(entry, "checked");
        item.enabled = FlagOf(entry, "enabled").value_or(true);
        item.active_focus = FlagOf(entry, "activeFocus").value_or(false);
        item.x = NumberOf(entry, "x");
        item.y = NumberOf(entry, "y");
        item.width = NumberOf(entry, "width");
        item.height = NumberOf(entry, "height");
        description.items.push_back(std::move(item));
    }
    return description;
}
