#include "qt/program_icon.h"

namespace zuk {

QIcon ProgramIcon() {
    return QIcon(QStringLiteral(":/zuk/icons/zuk.svg"));
}

}  // namespace zuk
