// SPDX-License-Identifier: MIT
#pragma once
// A spinner: a pair of arrows, up in the top half and down in the bottom half, that reports
// each press of each arrow. It keeps no value; the window decides what a step means.

#include <QWidget>

namespace vantorel::ui {

class UpDown : public QWidget {
    Q_OBJECT

public:
    explicit UpDown(QWidget* parent = nullptr);

    QSize sizeHint() const override;

    enum class Arrow { None, Up, Down };
    QRect ArrowRect(Arrow arrow) const;

    // What the arrows step, for assistive technology: the pair is named "<what>, up and
    // down", each arrow "<what>, up" or "<what>, down".
    void NameArrows(const QString& what);
    QString ArrowName(Arrow arrow) const;

signals:
    void UpClick();
    void DownClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Arrow ArrowAt(QPoint position) const;

    Arrow pressed_ = Arrow::None;
    QString what_;
};

}  // namespace vantorel::ui
