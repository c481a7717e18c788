// SPDX-License-Identifier: MIT
#pragma once
// Tells when the program's last window has closed.
//
// Qt's own rule (quitOnLastWindowClosed) counts only windows without a transient parent, so
// it would end the program while the results window, which belongs to the main window, is
// still open. This watch counts every visible window instead.

#include <QObject>

namespace vantorel::ui {

class LastWindowWatch : public QObject {
    Q_OBJECT

public:
    // Watches the whole application for as long as it lives.
    explicit LastWindowWatch(QObject* parent = nullptr);

signals:
    void LastWindowClosed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace vantorel::ui
