#pragma once
// What the service asks of every control's widget, whatever it is: to show its
// element of the dialog model. The user's clicks go back to the model as input.
#include <functional>

#include "dialogs/model_element.hpp"
#include "dialogs/user_input.hpp"

class Fl_Widget;

namespace teeward::dialogs::desktop {

using Feed = std::function<void(const UserInput&)>;

class Control {
public:
    virtual ~Control() = default;
    virtual Fl_Widget& widget() = 0;
    // The widget that shows the focus (a combo box's field).
    virtual Fl_Widget& focus_widget() { return widget(); }
    virtual void show_state(const Element& element) = 0;
    // The rows a list shows at once; 0 for a control without a list.
    virtual int page_rows() const { return 0; }
};

}  // namespace teeward::dialogs::desktop
