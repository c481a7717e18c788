// SPDX-License-Identifier: MIT
#include "ui/details_form.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/fit_screen.h"
#include "vantorel/ui/program_icon.h"
#include "ui/qt_text.h"

namespace vantorel::ui {

// Shows a report text in a read-only, fixed-pitch box with buttons to copy all of it and to close.
// OpenDetailsWindow creates the window on first use and otherwise only brings it forward, while
// Show replaces the text. The caller's QPointer is the shared state that tells whether a window
// exists.
DetailsForm::DetailsForm(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint),
      text_(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("DetailsForm"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowTitle(QStringLiteral("Details"));
    setWindowIcon(ProgramIcon());

    text_->setObjectName(QStringLiteral("DetailsText"));
    text_->setReadOnly(true);
    // Read-only text that the keyboard still moves through and selects, line by line.
    text_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    text_->setAccessibleName(QStringLiteral("Details"));
    // Otherwise Tab would be taken by the text box and not move on to the buttons.
    text_->setTabChangesFocus(true);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* copy = buttons->addButton(QStringLiteral("Copy All"), QDialogButtonBox::ActionRole);
    copy->setObjectName(QStringLiteral("DetailsCopy"));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then press
    // one that lacks the focus.
    copy->setAutoDefault(false);
    QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("DetailsClose"));
    close->setAutoDefault(false);
    connect(copy, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(Text()); });
    // The standard Close button has the reject role, so its click arrives as rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(buttons);
    // Taken after the fixed-pitch font is set, so that 100 widths of '0' mean 100 characters.
    const QFontMetrics metrics(text_->font());
    // Room for a line of rolls and the longest description lines, as far as the screen allows.
    FitOnScreen(*this, QSize(metrics.horizontalAdvance(QLatin1Char('0')) * 100,
                                    metrics.lineSpacing() * 36));
}

void DetailsForm::Show(const std::string& text) {
    text_->setPlainText(ToQString(text));
    text_->moveCursor(QTextCursor::Start);
    text_->setFocus();
}

QString DetailsForm::Text() const {
    return text_->toPlainText();
}

void OpenDetailsWindow(QPointer<DetailsForm>& window, QWidget& owner, const std::string& text) {
    // The pointer turns null once a closed window is deleted. A window still open keeps its text
    // here; Damageform::Fill renews that through Show.
    if (window == nullptr) {
        window = new DetailsForm(&owner);
        window->Show(text);
    }
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace vantorel::ui
