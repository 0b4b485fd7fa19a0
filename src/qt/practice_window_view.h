#pragma once

#include "qt/model_window.h"

namespace zuk {

class PracticeWindow;
class QtWindowOps;
class RemoteWindow;

// The practice window. It shows the remote window's section bounds as well: one model, two
// boxes, so both windows always show the same section.
class PracticeWindowView : public ModelWindow {
    Q_OBJECT
  public:
    PracticeWindowView(PracticeWindow& model, RemoteWindow& remote, QtWindowOps& windowOps);
};

// The section keys "[", "]" and "\", and the subtitle lines' Ctrl+Left, Ctrl+Right and ";",
// in a window: they click the practice window's buttons. A text box with the focus takes them
// as it takes them anywhere: typed characters, Ctrl+arrows a word back and on.
void AddSectionKeys(QWidget* window, PracticeWindow& practice);

}  // namespace zuk
