// SPDX-License-Identifier: MIT
#include "ui/control_factory.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <limits>

#include "ui/buttons.h"
#include "ui/qt_text.h"
#include "ui/twips.h"
#include "ui/updown.h"

namespace vantorel::ui {

namespace {

// Makes the bare widget for one row; BuildControls names and places it afterwards. The widget is a
// child of `parent`, which deletes it. A new ControlKind needs a case here, because the caller
// uses the result without a null check.
QWidget* CreateWidget(ControlKind kind, const QString& text, QWidget* parent) {
    switch (kind) {
        case ControlKind::Label: {
            auto* label = new QLabel(text, parent);
            label->setWordWrap(true);
            // QLabel centres its text vertically by default; this keeps a short caption at the top
            // of a tall box.
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            return label;
        }
        case ControlKind::TextBox: {
            auto* box = new QLineEdit(text, parent);
            // The boxes take any text; Qt would otherwise cut it at 32767 characters.
            box->setMaxLength(std::numeric_limits<int>::max());
            return box;
        }
        case ControlKind::StepBox: {
            auto* box = new QLineEdit(text, parent);
            box->setEnabled(false);
            return box;
        }
        // The row's text is not used here or for a Spinner, so a list starts with no entries.
        case ControlKind::ChooseList:
            return new QComboBox(parent);
        case ControlKind::Button:
            return new CommandButton(text, parent);
        case ControlKind::CheckBox:
            return new CheckBox(text, parent);
        case ControlKind::OptionButton:
            return new OptionButton(text, parent);
        case ControlKind::Spinner:
            return new UpDown(parent);
        case ControlKind::Frame:
            return new QGroupBox(text, parent);
    }
    return nullptr;
}

}  // namespace

void BuildControls(std::span<const ControlTable> layout, QWidget& client) {
    const LogicalDpi dpi = DpiOf(client);
    for (const ControlTable& table : layout) {
        // Each table starts again at the client area; a frame chosen for one table does not carry
        // over to the next.
        QWidget* parent = &client;
        if (!table.Parent.empty()) {
            // A frame's table comes after the table that places the frame.
            QWidget* frame = client.findChild<QWidget*>(ToQString(table.Parent));
            Q_ASSERT(frame != nullptr);
            if (frame != nullptr) parent = frame;
        }

        for (const ControlRow& row : table.Controls) {
            QWidget* control = CreateWidget(row.Kind, ToQString(row.Text), parent);
            // Later tables find their frame by this name, and InputSnapshot looks up the input
            // controls by theirs.
            control->setObjectName(ToQString(row.Name));
            // Geometry is relative to the parent, so a box in a frame's table is measured from the
            // frame's top left corner.
            control->setGeometry(TwipsToPixels(row.Box, dpi));
            // Raising reorders only the siblings that exist by now; a widget made by a later row
            // stacks above the spinner.
            if (row.Kind == ControlKind::Spinner) control->raise();
        }
    }
}

}  // namespace vantorel::ui
