/*
 * Passes each call straight to the dialog service given at construction, with the same arguments,
 * and returns its result unchanged. The only state is the reference to that service, so windows,
 * controls and pending events all live there. A test derives from the class and overrides just the
 * operations it wants to alter or record; the rest keep working through the other service.
 */
#pragma once
// A dialog service that hands every operation to another one, for tests that
// change or watch a few of them.
#include "dialogs/dialog_service.hpp"

namespace teeward::testing {

// An override that should still take effect calls the base version, as in
// ForwardingService::set_text(c, t); without that call the inner service never hears of the
// operation.
class ForwardingService : public dialogs::DialogService {
public:
    explicit ForwardingService(dialogs::DialogService& inner) : inner_(inner) {}

    using Handle = dialogs::Handle;
    using ControlId = dialogs::ControlId;

    // The result comes back as it is, and nothing here remembers the connection: destroying this
    // object does not disconnect, so the caller still has to.
    std::int16_t connect(std::string_view name, std::int16_t mode) override { return inner_.connect(name, mode); }
    void disconnect() override { inner_.disconnect(); }
    // The handle is the inner service's own, so it means the same whether used through this object
    // or on the inner service directly.
    Handle create_window(dialogs::FrameKind f, std::string_view c, int x, int y, int w, int h) override {
        return inner_.create_window(f, c, x, y, w, h);
    }
    Handle add_static(Handle win, ControlId id, int x, int y, int w, int h, dialogs::Align a,
                      std::string_view t) override {
        return inner_.add_static(win, id, x, y, w, h, a, t);
    }
    Handle add_button(Handle win, ControlId id, int x, int y, int w, int h, bool d, std::string_view c) override {
        return inner_.add_button(win, id, x, y, w, h, d, c);
    }
    Handle add_edit(Handle win, ControlId id, int x, int y, int w, int h) override {
        return inner_.add_edit(win, id, x, y, w, h);
    }
    Handle add_list(Handle win, ControlId id, int x, int y, int w, int h, bool s) override {
        return inner_.add_list(win, id, x, y, w, h, s);
    }
    Handle add_combo(Handle win, ControlId id, int x, int y, int w, int h) override {
        return inner_.add_combo(win, id, x, y, w, h);
    }
    Handle add_text_view(Handle win, ControlId id, int x, int y, int w, int h, std::string_view t) override {
        return inner_.add_text_view(win, id, x, y, w, h, t);
    }
    Handle add_chart(Handle win, ControlId id, int x, int y, int w, int h,
                     const std::vector<dialogs::ChartPoint>& p) override {
        return inner_.add_chart(win, id, x, y, w, h, p);
    }
    void add_list_entry(Handle l, std::string_view t) override { inner_.add_list_entry(l, t); }
    void add_combo_entry(Handle c, std::string_view t) override { inner_.add_combo_entry(c, t); }
    // Goes to the inner service in one call, so an override of add_combo_entry is not reached from
    // here; to watch the filling, override this one as well.
    void fill_combo(Handle c, std::string_view p) override { inner_.fill_combo(c, p); }
    int count_combo(Handle c) override { return inner_.count_combo(c); }
    std::string read_combo_entry(Handle c, int i) override { return inner_.read_combo_entry(c, i); }
    std::string read_list_entry(Handle l, int i) override { return inner_.read_list_entry(l, i); }
    void clear_combo(Handle c) override { inner_.clear_combo(c); }
    void select_combo(Handle c, int i) override { inner_.select_combo(c, i); }
    void select_list(Handle l, int i) override { inner_.select_list(l, i); }
    int list_selection(Handle l) override { return inner_.list_selection(l); }
    void set_text(Handle c, std::string_view t) override { inner_.set_text(c, t); }
    std::string get_text(Handle c) override { return inner_.get_text(c); }
    std::optional<char32_t> character_without_byte(Handle c) override { return inner_.character_without_byte(c); }
    void select_edit_text(Handle e, int f, int l) override { inner_.select_edit_text(e, f, l); }
    void set_focus(Handle c) override { inner_.set_focus(c); }
    void mark_way_out(Handle b, dialogs::WayOut w) override { inner_.mark_way_out(b, w); }
    // An override can slip in events of its own here, or note those passing through; an empty
    // result is handed on as empty.
    std::optional<dialogs::DialogEvent> poll_event() override { return inner_.poll_event(); }
    void yield_time_slice() override { inner_.yield_time_slice(); }
    void destroy(Handle h) override { inner_.destroy(h); }
    dialogs::MessageButton message_box(std::string_view t, std::string_view c, dialogs::MessageStyle s) override {
        return inner_.message_box(t, c, s);
    }
    void beep() override { inner_.beep(); }
    // Gives out the inner service's console itself, so what is done on it does not pass through
    // this class.
    platform::Console& console() override { return inner_.console(); }
    void finish(int status, std::string_view reason) override { inner_.finish(status, reason); }

private:
    // Not owned: the inner service must outlive this object.
    dialogs::DialogService& inner_;
};

}  // namespace teeward::testing
