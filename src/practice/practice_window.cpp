#include "practice/practice_window.h"

namespace zuk {

PracticeWindow::PracticeWindow() : Window("Tavrin MediaPlayer - 区間練習", 7200, 3900) {
    TakeStart.setTooltip("今の位置を区間の始まりにします ([キー)");
    TakeEnd.setTooltip("今の位置を区間の終わりにして、部分再生を始めます (]キー)");
    Clear.setTooltip("区間を消して、部分再生をやめます (\\キー)");
}

}  // namespace zuk
