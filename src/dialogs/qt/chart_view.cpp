/*
 * Paints a line chart of the points held by a model element. show_state keeps a copy of the points
 * and asks for a repaint; paintEvent then has lay_out_chart compute all positions from the current
 * size and font, and draws them. Since no layout is kept between paints, a change of size needs no
 * extra step here. The drawing order matters, as later parts cover earlier ones: grid, axes, line,
 * then marks.
 */
#include "dialogs/qt/chart_view.hpp"

#include <cmath>

#include <QPainter>
#include <QPainterPath>

#include "dialogs/chart_layout.hpp"
#include "dialogs/qt/program_scale.hpp"
#include "dialogs/qt/qt_text.hpp"

namespace teeward::dialogs::qt {
namespace {

const QColor line_colour(0x1f, 0x4e, 0x8c);
const QColor grid_colour(0xe4, 0xe4, 0xe4);
const QColor zero_colour(0xa0, 0xa0, 0xa0);

class ChartView final : public QWidget, public ControlView {
public:
    explicit ChartView(QWidget* parent) : QWidget(parent) {
        setAutoFillBackground(true);
        setBackgroundRole(QPalette::Base);
    }
    QWidget& widget() override { return *this; }
    void show_state(const Element& e) override {
        // Unchanged points cause no repaint, so the state can be shown again at little cost.
        if (e.points == points_) return;
        points_ = e.points;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QFont small = font();
        // A 24 pixel font gives 22 here. pixelSize is -1 for a font set in points, and the lower
        // bound keeps the size valid.
        small.setPixelSize(std::max(1, font().pixelSize() * 11 / 12));
        p.setFont(small);
        // Must measure the same font the painter uses, or the layout's text widths would not fit
        // what is drawn.
        const QFontMetrics metrics(small);
        // The program's scale, as the font is scaled (program_scale.hpp).
        const double unit = std::max(0.25, font().pixelSize() / double(font_units));
        const int radius = static_cast<int>(std::lround(4 * unit)), tick = static_cast<int>(std::lround(4 * unit));
        p.setPen(QPen(palette().color(QPalette::Mid), 1));
        // A one pixel outline reaches one pixel past its rectangle on the right and below, hence
        // the -1.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        const Rect inside{2, 2, width() - 4, height() - 4};
        const ChartLayout layout = lay_out_chart(
            points_, inside,
            {.text_width = [&](std::string_view t) { return metrics.horizontalAdvance(one_line(t)); },
             .text_height = metrics.height(),
             .mark_radius = radius,
             .tick_length = tick,
             .gap = static_cast<int>(std::lround(6 * unit))});
        const QColor text = palette().color(QPalette::Text);
        if (points_.empty()) {
            p.setPen(text);
            p.drawText(rect(), Qt::AlignCenter, one_line(chart_without_points));
            return;
        }
        // Here y is the middle of the text, while drawText wants the baseline: with height 16 and
        // ascent 12, y 100 puts the baseline at 104.
        const auto draw_text = [&](std::string_view t, int x, int y) {
            p.drawText(QPoint(x, y + metrics.ascent() - metrics.height() / 2), one_line(t));
        };
        const auto draw_mark = [&](int x, int y, bool marked) {
            // A mark's edge is drawn whole pixels of the line's colour, crisp on
            // the background, so that an open mark reads as a ring at any scale.
            p.setRenderHint(QPainter::Antialiasing, marked);
            p.setPen(QPen(line_colour, 1));
            p.setBrush(marked ? QBrush(line_colour) : palette().base());
            p.drawEllipse(QPoint(x, y), radius, radius);
            p.setBrush(Qt::NoBrush);
            p.setRenderHint(QPainter::Antialiasing, true);
        };
        const Rect& plot = layout.plot;
        const int bottom = plot.y + plot.h;
        for (const ChartTick& t : layout.ticks) {
            // A tick value that was computed may miss zero by a rounding error, so the zero line
            // is found with a tolerance.
            p.setPen(std::fabs(t.value) < 1e-9 ? zero_colour : grid_colour);
            p.drawLine(plot.x + 1, t.y, plot.x + plot.w, t.y);
            p.setPen(text);
            p.drawLine(plot.x - tick, t.y, plot.x, t.y);
            draw_text(t.text, t.text_x, t.y);
        }
        p.setPen(text);
        p.drawLine(plot.x, plot.y, plot.x, bottom);
        p.drawLine(plot.x, bottom, plot.x + plot.w, bottom);
        for (const ChartLabel& label : layout.labels) {
            p.drawLine(label.tick_x, bottom, label.tick_x, bottom + tick);
            // label_y is the top of the text, so half the height is added to give draw_text its
            // middle.
            draw_text(label.text, label.x, layout.label_y + metrics.height() / 2);
        }
        QPainterPath line;
        for (std::size_t i = 0; i < layout.places.size(); ++i) {
            const QPointF at(layout.places[i].x, layout.places[i].y);
            if (i == 0) line.moveTo(at); else line.lineTo(at);
        }
        p.setPen(QPen(line_colour, 2 * unit, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(line);
        // Drawn after the line, so that an open mark's background fill hides the line inside the
        // ring.
        for (const ChartPlace& place : layout.places) draw_mark(place.x, place.y, place.marked);
        for (const LegendItem& item : layout.legend) {
            draw_mark(item.mark_x, layout.legend_y, item.marked);
            p.setPen(text);
            draw_text(item.text, item.text_x, layout.legend_y);
        }
    }

private:
    std::vector<ChartPoint> points_;
};

}  // namespace

ControlView* make_chart_view(QWidget* parent) { return new ChartView(parent); }

}  // namespace teeward::dialogs::qt
