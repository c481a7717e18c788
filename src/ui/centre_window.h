#pragma once

class QWidget;

namespace vantorel::ui {

// Moves a top-level window so that its outer frame sits in the middle of its screen.
void CentreOnScreen(QWidget& window);

}  // namespace vantorel::ui
