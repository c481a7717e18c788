// SPDX-License-Identifier: MIT
#pragma once
// AttackerSweepForm: the main window's defender against every attacker of the roster (with
// each move it can learn) or of a pasted team, ranked; filled from the main window's form
// when it opens and on "Refresh". SweepForm the other way, with "Best move only".

#include <functional>

#include "ui/sweep_form.h"

namespace vantorel::ui {

class AttackerSweepForm : public SweepForm {
    Q_OBJECT

public:
    AttackerSweepForm(QWidget* owner, std::function<Form()> currentForm);
};

}  // namespace vantorel::ui
