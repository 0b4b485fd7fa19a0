#include "qt/slider_marks.h"

#include <QEvent>
#include <QPainter>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <algorithm>
#include <cmath>

namespace zuk {

SliderMarks::SliderMarks(QSlider* slider) : QWidget(slider), slider_(slider) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(QStringLiteral("区間の印"));
    setGeometry(slider->rect());
    slider->installEventFilter(this);
    connect(slider, &QSlider::rangeChanged, this, qOverload<>(&QWidget::update));
    QWidget::show();
}

void SliderMarks::show(std::vector<double> values) {
    if (values == values_) return;
    values_ = std::move(values);
    update();
}

int SliderMarks::xOf(double value) const {
    QStyleOptionSlider option;
    option.initFrom(slider_);
    option.orientation = slider_->orientation();
    option.minimum = slider_->minimum();
    option.maximum = slider_->maximum();
    const QRect groove = slider_->style()->subControlRect(QStyle::CC_Slider, &option,
                                                          QStyle::SC_SliderGroove, slider_);
    const QRect handle = slider_->style()->subControlRect(QStyle::CC_Slider, &option,
                                                          QStyle::SC_SliderHandle, slider_);
    const double span = std::max(1, option.maximum - option.minimum);
    const double at = std::clamp((value - option.minimum) / span, 0.0, 1.0);
    const int travel = groove.width() - handle.width();
    return groove.left() + handle.width() / 2 + static_cast<int>(std::lround(at * travel));
}

void SliderMarks::paintEvent(QPaintEvent*) {
    if (values_.empty() || slider_->maximum() <= slider_->minimum()) return;
    QPainter painter(this);
    painter.setPen(QPen(QColor(220, 40, 40), 2));
    const int h = height();
    for (const double value : values_) {
        const int x = xOf(value);
        painter.drawLine(x, 0, x, h / 4);
        painter.drawLine(x, h - h / 4, x, h);
    }
}

void ShowSliderMarks(QSlider* slider, std::vector<double> values) {
    auto* marks = slider->findChild<SliderMarks*>(QString(), Qt::FindDirectChildrenOnly);
    if (!marks && values.empty()) return;
    if (!marks) marks = new SliderMarks(slider);
    marks->show(std::move(values));
}

bool SliderMarks::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Resize) setGeometry(slider_->rect());
    return false;
}

}  // namespace zuk
