// SPDX-License-Identifier: MIT
#include "ui/set_dialog.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "ui/fit_screen.h"
#include "vantorel/ui/program_icon.h"
#include "ui/qt_text.h"

namespace vantorel::ui {

// Edits one side's set as text and hands it to a callback on Apply. The box opens with the current
// set and its notes. ApplyText passes the text on, and the outcome decides what follows: an error
// is shown below the text and the dialog stays open for a correction, otherwise it closes. Cancel
// closes it without calling apply_. The dialog deletes itself on closing, so a caller must not use
// it afterwards.
SetDialog::SetDialog(QWidget* owner, const QString& title, const SideSetText& current,
                     Apply apply)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint),
      apply_(std::move(apply)),
      text_(new QPlainTextEdit(this)),
      message_(new QLabel(this)) {
    setObjectName(QStringLiteral("SetDialog"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    setWindowTitle(title);
    setWindowIcon(ProgramIcon());

    text_->setObjectName(QStringLiteral("SetText"));
    text_->setAccessibleName(title);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Tab leaves the box instead of typing a tab, which the tab order set below depends on.
    text_->setTabChangesFocus(true);
    text_->setPlainText(ToQString(current.Text));

    message_->setObjectName(QStringLiteral("SetMessage"));
    message_->setWordWrap(true);
    message_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    message_->setAccessibleName(QStringLiteral("Message"));

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* applyButton =
        buttons->addButton(QStringLiteral("Apply"), QDialogButtonBox::ApplyRole);
    applyButton->setObjectName(QStringLiteral("SetApply"));
    QPushButton* copy =
        buttons->addButton(QStringLiteral("Copy Set"), QDialogButtonBox::ActionRole);
    copy->setObjectName(QStringLiteral("SetCopy"));
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("SetCancel"));
    // Return in the text box starts a new line; no button takes it as its default.
    for (QPushButton* button : {applyButton, copy, cancel}) button->setAutoDefault(false);
    // Buttons with ApplyRole or ActionRole raise neither accepted nor rejected of the button box,
    // so these two are connected by their own clicks; Cancel goes through rejected.
    connect(applyButton, &QPushButton::clicked, this, &SetDialog::ApplyText);
    connect(copy, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(Text()); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Ctrl+Return applies from the text, as "Apply" does.
    for (const QKeyCombination keys : {Qt::CTRL | Qt::Key_Return, Qt::CTRL | Qt::Key_Enter}) {
        // Qt tells the main Return key from the keypad's Enter, so each gets its own shortcut.
        auto* shortcut = new QShortcut(QKeySequence(keys), this);
        connect(shortcut, &QShortcut::activated, this, &SetDialog::ApplyText);
    }

    // From the text straight to "Apply", whatever order the platform lays the buttons out in.
    QWidget::setTabOrder(text_, applyButton);
    QWidget::setTabOrder(applyButton, copy);
    QWidget::setTabOrder(copy, cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(message_);
    layout->addWidget(buttons);
    // Taken after the fixed-width font is set, so that 64 zeros measure 64 columns of the text.
    const QFontMetrics metrics(text_->font());
    // Room for the longest line of a set (the EVs line) and its nine lines.
    FitOnScreen(*this, QSize(metrics.horizontalAdvance(QLatin1Char('0')) * 64,
                                    metrics.lineSpacing() * 18));

    // There is no error yet, so only the notes that came with the current set appear.
    ShowMessage({}, current.Notes);
    text_->setFocus();
}

QString SetDialog::Text() const {
    return text_->toPlainText();
}

QString SetDialog::Message() const {
    return message_->text();
}

void SetDialog::ApplyText() {
    const SetOutcome outcome = apply_(ToStdString(Text()));
    // The text stays as typed, and the error replaces whatever message was shown before.
    if (!outcome.Error.empty()) {
        ShowMessage(outcome.Error, {});
        return;
    }
    // Notes of a set that was taken aren't shown here, since the dialog closes at once.
    accept();
}

// Replaces the whole message, with the error first and then one line per note; with neither, the
// label goes blank.
void SetDialog::ShowMessage(const std::string& error, const std::vector<std::string>& notes) {
    QStringList lines;
    if (!error.empty()) lines.append(ToQString(error));
    for (const std::string& note : notes) lines.append(ToQString(note));
    message_->setText(lines.join(QLatin1Char('\n')));
}

}  // namespace vantorel::ui
