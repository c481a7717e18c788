// SPDX-License-Identifier: MIT
#pragma once
// The shared fixture of the window tests: a fresh, loaded and shown main window for each
// test function, driven through its controls' objectNames.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <memory>

#include "vantorel/ui/mainform.h"

namespace vantorel::ui::test {

// One battle as a user enters it: the stats as typed, the held item as named.
struct Battle {
    QString Attacker, Defender, Skill, Skill2;
    QStringList AttackerBoxes;  // Text1, Text2, Text3, Text5, Text12
    QStringList DefenderBoxes;  // Text30, Text25, Text24, Text21
    QString Item = QStringLiteral("None");
};

class MainformFixture : public QObject {
    Q_OBJECT

protected:
    // A control of the main window; fails the test when there is none of that name and type.
    template <typename Control>
    Control* Find(const QString& name) const {
        auto* control = form_->findChild<Control*>(name);
        if (control == nullptr) qWarning("no control %s", qPrintable(name));
        return control;
    }

    void Choose(const QString& list, const QString& entry);
    void Type(const QString& box, const QString& text);
    void Click(const QString& button);
    void ClickArrow(const QString& spinner, bool up, int times = 1);
    QString Text(const QString& box) const;

    // Chooses the species, moves and item and types the boxes of both sides.
    void Enter(const Battle& battle);

    // The open results window, or nullptr.
    QWidget* Results() const;
    // The 37 labels' texts, by index.
    QStringList ResultLabels() const;

    std::unique_ptr<Mainform> form_;

private:
    void CloseStrayDialog();

    QTimer* watchdog_ = nullptr;
    QPointer<QWidget> modalSeen_;
    int modalTicks_ = 0;
    QStringList strayDialogs_;

protected slots:
    void init();
    void cleanup();
};

}  // namespace vantorel::ui::test
