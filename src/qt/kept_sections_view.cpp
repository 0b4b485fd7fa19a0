#include "qt/kept_sections_view.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include "practice/kept_sections_frame.h"
#include "qt/placement.h"

namespace zuk {
namespace {

// The list box's names in a list widget of one current entry: the list is short (a file's
// sections), so any change but the current entry's rebuilds it.
QListWidget* PlaceNames(QWidget* parent, ListBox& model, TwipsRect r) {
    auto* list = new QListWidget(parent);
    list->setGeometry(ToPixels(r));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setAccessibleName(QStringLiteral("保存した区間"));
    BindFlags(list, model);
    const auto current = [list, &model] {
        const QSignalBlocker block(list);
        list->setCurrentRow(model.currentIndex());
    };
    const auto rebuild = [list, &model, current] {
        {
            const QSignalBlocker block(list);
            list->clear();
            for (const std::string_view name : model.texts()) list->addItem(ToQt(name));
        }
        current();
    };
    rebuild();
    Keep(list, model.observeChanges([rebuild, current](const ListBox::Change& change) {
        change.kind == ListBox::Change::Kind::Current ? current() : rebuild();
    }));
    QObject::connect(list, &QListWidget::currentRowChanged, list,
                     [&model](int row) { model.setCurrentIndex(row); });
    QObject::connect(list, &QListWidget::itemActivated, list, [list, &model] {
        model.setCurrentIndex(list->currentRow());
        model.doubleClick();
    });
    return list;
}

}  // namespace

void PlaceKeptSections(QWidget* client, KeptSectionsFrame& model, TwipsRect r) {
    auto* box = Place<QGroupBox>(client, model.Box, r);
    const int buttonsLeft = r.width - 1110;
    PlaceNames(box, model.List, {120, 300, buttonsLeft - 240, r.height - 780});
    int top = 300;
    for (Button* button : {&model.Add, &model.Rename, &model.Remove, &model.Up, &model.Down}) {
        Place<QPushButton>(box, *button, {buttonsLeft, top, 990, 330})->setAutoDefault(false);
        top += 390;
    }
    Place<QCheckBox>(box, model.Routine, {120, r.height - 390, 1800, 270});
    Place<QLabel>(box, model.RoutineStep, {1980, r.height - 390, 900, 285})
        ->setAccessibleName(QStringLiteral("通し練習の今の区間"));
}

}  // namespace zuk
