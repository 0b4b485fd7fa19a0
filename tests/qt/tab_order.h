#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <string>
#include <vector>

namespace zuk::test {

// The widgets that Tab presses visit in an active window, in their order, once round from the
// one Tab reaches first; empty when a press leaves the window or the focus never comes back.
inline std::vector<QWidget*> TabRound(QWidget& window) {
    std::vector<QWidget*> stops;
    for (int press = 0; press < 200; ++press) {
        QWidget* from = QApplication::focusWidget();
        QTest::keyClick(from ? from : &window, Qt::Key_Tab);
        QWidget* at = QApplication::focusWidget();
        if (!at || at->window() != &window) return {};
        if (!stops.empty() && at == stops.front()) return stops;
        stops.push_back(at);
    }
    return {};
}

// Whether a comes before b as the window reads, left to right and top to bottom: compared by
// their ancestors just below the nearest one they share (a widget in a group by the group's
// place among its siblings). Two sit in one row when the middle of either is within the other.
inline bool ReadsBefore(const QWidget* a, const QWidget* b) {
    std::vector<const QWidget*> aUp;
    for (const QWidget* w = a; w; w = w->parentWidget()) aUp.insert(aUp.begin(), w);
    std::vector<const QWidget*> bUp;
    for (const QWidget* w = b; w; w = w->parentWidget()) bUp.insert(bUp.begin(), w);
    std::size_t i = 0;
    while (i < aUp.size() && i < bUp.size() && aUp[i] == bUp[i]) ++i;
    if (i == aUp.size()) return true;  // b lies inside a
    if (i == bUp.size()) return false;
    const QRect ra = aUp[i]->geometry();
    const QRect rb = bUp[i]->geometry();
    const auto within = [](int y, const QRect& r) { return y >= r.top() && y <= r.bottom(); };
    if (within(ra.center().y(), rb) || within(rb.center().y(), ra)) return ra.left() < rb.left();
    return ra.top() < rb.top();
}

// A widget's class and place in its window, to tell which one a failure means.
inline std::string Where(const QWidget* w) {
    const QPoint at = w->mapTo(w->window(), QPoint());
    return std::string(w->metaObject()->className()) + " at " + std::to_string(at.x()) + "," +
           std::to_string(at.y());
}

// Fails unless each stop of the round reads before the next (the round may start anywhere, so
// one step back to the top is allowed).
inline ::testing::AssertionResult FollowsTheLayout(const std::vector<QWidget*>& stops) {
    if (stops.empty()) return ::testing::AssertionFailure() << "Tab does not go round the window";
    int wraps = 0;
    for (std::size_t i = 0; i < stops.size(); ++i) {
        const QWidget* a = stops[i];
        const QWidget* b = stops[(i + 1) % stops.size()];
        if (ReadsBefore(a, b)) continue;
        if (++wraps > 1)
            return ::testing::AssertionFailure()
                   << "Tab goes from " << Where(a) << " back to " << Where(b);
    }
    return ::testing::AssertionSuccess();
}

// Whether Tab should stop at the widget: shown and enabled, and for an option button the
// selected one of its group (the arrow keys move among the others).
inline bool TakesTab(const QWidget* w) {
    if (!w->isVisible() || !w->isEnabled()) return false;
    const auto* option = qobject_cast<const QRadioButton*>(w);
    return !option || option->isChecked();
}

// Fails unless the round holds every widget of the list that should take Tab.
template <class W>
::testing::AssertionResult ReachesAll(const std::vector<QWidget*>& stops, const QList<W*>& all) {
    for (W* w : all)
        if (TakesTab(w) && std::find(stops.begin(), stops.end(), w) == stops.end())
            return ::testing::AssertionFailure() << "Tab never reaches " << Where(w);
    return ::testing::AssertionSuccess();
}

}  // namespace zuk::test
