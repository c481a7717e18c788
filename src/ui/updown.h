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

signals:
    void UpClick();
    void DownClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum class Arrow { None, Up, Down };

    QRect ArrowRect(Arrow arrow) const;
    Arrow ArrowAt(QPoint position) const;

    Arrow pressed_ = Arrow::None;
};

}  // namespace vantorel::ui
