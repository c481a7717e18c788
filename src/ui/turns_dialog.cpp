// SPDX-License-Identifier: MIT
#include "ui/turns_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "vantorel/ui/program_icon.h"
#include "ui/qt_text.h"
#include "vantorel/lists.h"
#include "vantorel/refusal.h"

namespace vantorel::ui {

namespace {

// Lets the user edit the defender's item, status, ticks and HP in a modal dialog, and writes them
// into the caller's Form when applied. ListOf and CheckOf fill the controls from the form during
// construction; after that the form is not written until ApplyChoices, which makes its checks
// before its first write, so a refused value changes nothing. form_ is a reference, so the form
// must outlive the dialog.
QComboBox* ListOf(QWidget* owner, const char* name, const std::vector<std::string>& entries,
                  const std::string& current) {
    auto* list = new QComboBox(owner);
    list->setObjectName(QString::fromLatin1(name));
    for (const std::string& entry : entries) list->addItem(ToQString(entry));
    // A set may give an item beyond the list: shown as it is.
    if (list->findText(ToQString(current)) < 0) list->addItem(ToQString(current));
    // Looked up by text, which finds a listed entry and one just added alike. findText heeds
    // letter case by default, so a current "leftovers" would be added beside "Leftovers" and
    // selected.
    list->setCurrentIndex(list->findText(ToQString(current)));
    return list;
}

QCheckBox* CheckOf(QWidget* owner, const char* name, Field field, const Form& form) {
    auto* box = new QCheckBox(ToQString(Info(field).Caption), owner);
    box->setObjectName(QString::fromLatin1(name));
    box->setChecked(form.Ticked(field));
    return box;
}

// The highest HP before the first use: the defender's HP box when it holds a whole number
// from 1 on, else the widest a box takes.
std::int32_t MostHP(const Form& form) {
    bool ok = false;
    // " 341 " gives 341, while an empty box, "abc", "12.5" or "0" falls back to the field's upper
    // limit.
    const int hp = ToQString(form.Text(Field::EnemyHP)).trimmed().toInt(&ok);
    return ok && hp >= 1 ? hp : Info(Field::DefenderHPNow).High;
}

}  // namespace

// The controls can take `this` as parent in the initializer list because the QDialog base is
// already built by then.
TurnsDialog::TurnsDialog(QWidget* owner, Form& form, std::function<void()> applied)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint),
      form_(form),
      applied_(std::move(applied)),
      item_(ListOf(this, "TurnsItem", DefenderItemNames(), form.Text(Field::DefenderItem))),
      status_(ListOf(this, "TurnsStatus", DefenderStatusNames(), form.Text(Field::DefenderStatus))),
      leechSeed_(CheckOf(this, "TurnsLeechSeed", Field::LeechSeed, form)),
      sandstorm_(CheckOf(this, "TurnsSandstorm", Field::Sandstorm, form)),
      spikes_(CheckOf(this, "TurnsSpikes", Field::Spikes, form)),
      defenderFirst_(CheckOf(this, "TurnsDefenderFirst", Field::DefenderFirst, form)),
      hp_(new QLineEdit(ToQString(form.Text(Field::DefenderHPNow)), this)),
      message_(new QLabel(this)) {
    setObjectName(QStringLiteral("TurnsDialog"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    setWindowTitle(QStringLiteral("Between Uses"));
    setWindowIcon(ProgramIcon());
    hp_->setObjectName(QStringLiteral("TurnsHP"));
    // An empty box is a valid choice, and the placeholder says what it stands for.
    hp_->setPlaceholderText(QStringLiteral("its HP box"));
    message_->setObjectName(QStringLiteral("TurnsMessage"));
    message_->setAccessibleName(QStringLiteral("Message"));
    message_->setWordWrap(true);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("&Item:"), item_);
    fields->addRow(QStringLiteral("S&tatus:"), status_);
    fields->addRow(QStringLiteral("&HP before the first use:"), hp_);
    for (QCheckBox* box : {leechSeed_, sandstorm_, spikes_, defenderFirst_}) fields->addRow(box);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* apply = buttons->addButton(QStringLiteral("Apply"), QDialogButtonBox::AcceptRole);
    apply->setObjectName(QStringLiteral("TurnsApply"));
    // Enter in the HP box presses Apply.
    apply->setDefault(true);
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("TurnsCancel"));
    // ApplyChoices calls accept() itself once the values pass. Connecting the button box's
    // accepted signal to accept() would close the dialog on a refused value too.
    connect(apply, &QPushButton::clicked, this, &TurnsDialog::ApplyChoices);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(message_);
    layout->addWidget(buttons);
}

void TurnsDialog::ApplyChoices() {
    const QString hp = hp_->text().trimmed();
    if (!hp.isEmpty()) {
        bool ok = false;
        const int value = hp.toInt(&ok);
        // Read from the form at this moment. With 341 in the defender's HP box, 341 passes and 342
        // is refused with the range 1 to 341; text that is no whole number gets the same message.
        const std::int32_t most = MostHP(form_);
        if (!ok || value < 1 || value > most) {
            message_->setText(ToQString(RefusalMessage(
                {RefusalReason::OutOfRange, Field::DefenderHPNow, 1, most})));
            return;
        }
    }
    // One weather at a time, as "Calculate Damage" refuses it.
    if (sandstorm_->isChecked() && form_.Text(Field::Weather) != "None" &&
        !form_.Text(Field::Weather).empty()) {
        // "None" and an empty text both count as no weather, so this is reached only when the form
        // names another one while the sandstorm is ticked.
        message_->setText(ToQString(RefusalMessage({RefusalReason::SandstormWithWeather, Field::Sandstorm})));
        return;
    }
    // Nothing below can refuse, so the fields are written together or not at all.
    form_.Set(Field::DefenderItem, ToStdString(item_->currentText()));
    form_.Set(Field::DefenderStatus, ToStdString(status_->currentText()));
    form_.SetTicked(Field::LeechSeed, leechSeed_->isChecked());
    form_.SetTicked(Field::Sandstorm, sandstorm_->isChecked());
    form_.SetTicked(Field::Spikes, spikes_->isChecked());
    form_.SetTicked(Field::DefenderFirst, defenderFirst_->isChecked());
    // Stores the trimmed text: " 200 " becomes "200", and an empty box stays empty.
    form_.Set(Field::DefenderHPNow, ToStdString(hp));
    // Called after the last write, so it sees the new values, and before accept(), which closes
    // the dialog and leads to its deletion. An empty std::function would throw if called, hence
    // the test.
    if (applied_) applied_();
    accept();
}

}  // namespace vantorel::ui
