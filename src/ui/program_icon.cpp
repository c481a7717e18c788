// SPDX-License-Identifier: MIT
#include "vantorel/ui/program_icon.h"

// The resources of a static library are registered by hand, from the global namespace.
static void RegisterIcons() {
    Q_INIT_RESOURCE(icons);
}

namespace vantorel::ui {

QIcon ProgramIcon() {
    static const QIcon icon = [] {
        RegisterIcons();
        // Drawn from src/app/vantorel.svg (scripts/render-icons.sh): this Qt reads no SVG.
        QIcon drawn;
        for (const int size : {64, 192, 512})
            drawn.addFile(QStringLiteral(":/vantorel/icons/vantorel-%1.png").arg(size));
        return drawn;
    }();
    return icon;
}

}  // namespace vantorel::ui
