// SPDX-License-Identifier: MIT
#pragma once
// The layout's buttons, drawn by the toolkit's style but fitted to boxes that were drawn
// for a narrower font and smaller indicators than most styles have:
// - a caption wider than its button breaks into lines ("Max Stat", "RGBYGSC Cart Game");
// - a check or option indicator taller than its 13-pixel box shrinks instead of being cut.
// text() keeps the caption as it is; a click anywhere on the control counts. Return and Enter
// press a focused command button, as Space does.

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

namespace vantorel::ui {

class CommandButton : public QPushButton {
    Q_OBJECT

public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

class CheckBox : public QCheckBox {
    Q_OBJECT

public:
    using QCheckBox::QCheckBox;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& position) const override;
};

class OptionButton : public QRadioButton {
    Q_OBJECT

public:
    using QRadioButton::QRadioButton;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& position) const override;
};

}  // namespace vantorel::ui
