#include "practice/practice_window.h"

namespace zuk {

PracticeWindow::PracticeWindow() : Window("Tavrin MediaPlayer - 区間練習", 7200, 5760) {
    TakeStart.setTooltip("今の位置を区間の始まりにします ([キー)");
    TakeEnd.setTooltip("今の位置を区間の終わりにして、部分再生を始めます (]キー)");
    Clear.setTooltip("区間を消して、部分再生をやめます (\\キー)");
    PreviousLine.setTooltip("前の字幕の行の始めへ移ります (Ctrl+←)");
    NextLine.setTooltip("次の字幕の行の始めへ移ります (Ctrl+→)");
    TakeLine.setTooltip("今の字幕の行を区間にして、部分再生を始めます (;キー)");
    RestAsLong.setTooltip("回の間の休みを、区間を再生した時間と同じにします (シャドーイング)");
}

}  // namespace zuk
