#include "qt/program_icon.h"

#include <QDirIterator>

namespace zuk {

QIcon ProgramIcon() {
    QIcon icon;
    QDirIterator sizes(":/zuk/icons/hicolor", QDir::Dirs | QDir::NoDotAndDotDot);
    while (sizes.hasNext()) icon.addFile(sizes.next() + "/apps/zuk.png");
    return icon;
}

}  // namespace zuk
