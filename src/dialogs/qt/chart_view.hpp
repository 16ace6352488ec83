#pragma once
// The trend chart drawn with QPainter, antialiased, laid out by the model's chart
// layout (dialogs/chart_layout.hpp) in the widget's own size, so that it scales
// with the main window.
#include <QWidget>

#include "dialogs/qt/control_views.hpp"

namespace teeward::dialogs::qt {

ControlView* make_chart_view(QWidget* parent);

}  // namespace teeward::dialogs::qt
