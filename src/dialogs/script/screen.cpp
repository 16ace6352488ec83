/*
 * Keeps windows and controls together in one vector in creation order. Most lookups walk it from
 * the front, so the oldest match wins; the current window is sought from the back. A control is
 * tied to its window only by the handle number, and 0 is never given out, so it can mean "no
 * window". The pointers returned point into the vector and hold only until the next add or
 * destroy.
 */
#include "dialogs/script/screen.hpp"

#include <algorithm>
#include <limits>

#include "dialogs/list_order.hpp"
#include "platform/io_error.hpp"

namespace teeward::dialogs {

void Element::add_entry(std::string entry) {
    auto at = entries.end();
    // The search relies on entries already being in list order; an equal entry goes after those
    // present.
    if (sorted) at = std::upper_bound(entries.begin(), entries.end(), entry, list_sorts_before);
    const int index = static_cast<int>(at - entries.begin());
    entries.insert(at, std::move(entry));
    // With entry 1 selected, an insert at 0 or 1 moves the selection to 2 and an insert at 2
    // leaves it; -1 is below every index and stays.
    if (selection >= index) ++selection;
}

void Element::select(int index) {
    selection = index >= 0 && index < static_cast<int>(entries.size()) ? index : -1;
    if (kind == Kind::combo) text = entry(selection);
}

std::string Element::entry(int index) const {
    if (index < 0 || index >= static_cast<int>(entries.size())) return "";
    return entries[static_cast<std::size_t>(index)];
}

std::optional<int> Element::find_entry(std::string_view wanted) const {
    const auto at = std::find(entries.begin(), entries.end(), wanted);
    if (at == entries.end()) return std::nullopt;
    return static_cast<int>(at - entries.begin());
}

Handle Screen::add(Element element) {
    element.handle = new_handle();
    elements_.push_back(std::move(element));
    return elements_.back().handle;
}

Handle Screen::new_handle() {
    constexpr int last = std::numeric_limits<Handle>::max();
    // The counter is an int so that it can pass the last handle without overflowing; from then on
    // each call searches for a free number.
    if (next_handle_ <= last) return static_cast<Handle>(next_handle_++);
    for (int h = 1; h <= last; ++h) {
        if (!find(static_cast<Handle>(h))) return static_cast<Handle>(h);
    }
    // Thrown before add has stored anything, so the screen stays as it was.
    throw platform::IoError(platform::code::out_of_memory, "");
}

Element* Screen::find(Handle handle) {
    const auto at = std::find_if(elements_.begin(), elements_.end(),
                                 [&](const Element& e) { return e.handle == handle; });
    return at == elements_.end() ? nullptr : &*at;
}

void Screen::destroy(Handle handle) {
    // Controls must go with their window: handles can be given out again, and a control left
    // behind would then belong to a new window.
    std::erase_if(elements_, [&](const Element& e) {
        return e.handle == handle || (e.kind != Kind::window && e.window == handle);
    });
}

Handle Screen::current_window() const {
    const auto at = std::find_if(elements_.rbegin(), elements_.rend(),
                                 [](const Element& e) { return e.kind == Kind::window; });
    return at == elements_.rend() ? 0 : at->handle;
}

Element* Screen::button(Handle window, std::string_view caption) {
    const std::string wanted = without_ampersands(caption);
    for (auto& e : elements_) {
        if (e.kind == Kind::button && e.window == window && without_ampersands(e.text) == wanted)
            return &e;
    }
    return nullptr;
}

Element* Screen::control_with_id(Handle window, ControlId id) {
    for (auto& e : elements_) {
        if (e.kind != Kind::window && e.window == window && e.id == id) return &e;
    }
    return nullptr;
}

Element* Screen::first_of(Handle window, Kind kind, Kind other) {
    for (auto& e : elements_) {
        if ((e.kind == kind || e.kind == other) && e.window == window) return &e;
    }
    return nullptr;
}

}  // namespace teeward::dialogs
