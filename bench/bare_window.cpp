// The least a Qt 6 Widgets program shows: a main window with a menu bar of two menus, mapped
// at its start. bench/player_session.sh times its start to the window mapped as the floor of
// zuk's figures (built by the same compiler with the same flags), and quits it with Ctrl+X.
#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("File"));
    file->addAction(QStringLiteral("Open..."), QKeySequence::Open, [] {});
    // A menu action's shortcut, as a player's quit is: the key reaches it through the menu
    // bar, not through a key handler of the window.
    file->addAction(QStringLiteral("Quit"), QKeySequence(Qt::CTRL | Qt::Key_X), &app,
                    &QApplication::quit);
    QMenu* help = window.menuBar()->addMenu(QStringLiteral("Help"));
    help->addAction(QStringLiteral("About"), [] {});
    window.setCentralWidget(new QLabel(QStringLiteral("bare window")));
    window.resize(480, 360);
    window.show();
    return QApplication::exec();
}
