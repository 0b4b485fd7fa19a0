#pragma once

#include <QWidget>
#include <vector>

class QSlider;

namespace zuk {

// Marks drawn over a slider at given values (in the slider's units, between whole ones too):
// a small coloured notch above and below the groove at each. The marks let every mouse
// action through to the slider.
class SliderMarks : public QWidget {
    Q_OBJECT
  public:
    explicit SliderMarks(QSlider* slider);
    void show(std::vector<double> values);
    // Where a value lies across the slider, in pixels from its left edge (the handle's centre
    // when it stands at that value).
    int xOf(double value) const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QSlider* slider_;
    std::vector<double> values_;
};

// Shows the marks on a slider; the marks' layer is made the first time there are any.
void ShowSliderMarks(QSlider* slider, std::vector<double> values);

}  // namespace zuk
