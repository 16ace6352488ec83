#pragma once
// A chart drawn with the toolkit's drawing: a line through the points over their
// places along the axis, the values on the left, the labels (dates) under the axis
// as many as fit, the marked points filled and the others open, a second line
// dashed with square marks, with a legend (dialogs/chart_layout.hpp places
// everything). It never takes the focus.
#include <vector>

#include <FL/Fl_Widget.H>

#include "dialogs/desktop/control.hpp"

namespace teeward::dialogs::desktop {

class ChartView final : public Fl_Widget, public Control {
public:
    ChartView(int x, int y, int w, int h);
    Fl_Widget& widget() override { return *this; }
    void show_state(const Element& element) override;
    void draw() override;

private:
    std::vector<ChartPoint> points_;
    ChartLine second_line_;
    bool shown_ = false;
};

}  // namespace teeward::dialogs::desktop
