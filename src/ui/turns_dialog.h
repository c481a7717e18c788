// SPDX-License-Identifier: MIT
#pragma once
// TurnsDialog: what acts on the defender between uses (its item, status, Leech Seed, a
// sandstorm, Spikes, moving first, its HP before the first use), shown from the form and
// applied to it.

#include <QDialog>
#include <functional>

#include "vantorel/form.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace vantorel::ui {

class TurnsDialog : public QDialog {
    Q_OBJECT

public:
    // Modal to `owner`; deletes itself when closed. Shows `form`'s choices; "Apply" checks them
    // against `form` (the HP box, the weather) and writes them into it through `apply`, then
    // closes; a bad value keeps it open with the message and changes nothing.
    TurnsDialog(QWidget* owner, Form& form, std::function<void()> applied);

private:
    void ApplyChoices();

    Form& form_;
    std::function<void()> applied_;
    QComboBox* item_;
    QComboBox* status_;
    QCheckBox* leechSeed_;
    QCheckBox* sandstorm_;
    QCheckBox* spikes_;
    QCheckBox* defenderFirst_;
    QLineEdit* hp_;
    QLabel* message_;
};

}  // namespace vantorel::ui
