/*
 * Goes through the controls of the list's window in their order and returns the first static text
 * that fits.
 */
#include "dialogs/column_heading.hpp"

namespace teeward::dialogs {

Handle column_heading(const DialogModel& model, Handle list) {
    const Element* l = model.find(list);
    if (l == nullptr || l->kind != ElementKind::list || l->entries.sorted()) return 0;
    for (const Handle h : model.find(l->window)->window_part.controls) {
        const Element& c = *model.find(h);
        // With the list's top at 40, the text's bottom edge must lie from 33 to 40.
        if (c.kind == ElementKind::static_text && c.align == Align::left && c.rect.x == l->rect.x &&
            c.rect.w == l->rect.w && c.rect.y + c.rect.h <= l->rect.y && c.rect.y + c.rect.h + 8 > l->rect.y) {
            return h;
        }
    }
    return 0;
}

}  // namespace teeward::dialogs
