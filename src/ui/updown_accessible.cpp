// SPDX-License-Identifier: MIT
#include "ui/updown_accessible.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <array>

#include "ui/updown.h"

namespace vantorel::ui {
namespace {

// One arrow of a spinner: a button without a widget of its own.
class ArrowAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    ArrowAccessible(UpDown* spinner, UpDown::Arrow arrow) : spinner_(spinner), arrow_(arrow) {}

    // spinner_ is a QPointer, which turns null when the widget is destroyed. A client may still
    // hold this interface then, so each method that dereferences spinner_ tests it first.
    bool isValid() const override { return !spinner_.isNull(); }
    // With no QObject to be looked up by, an arrow is known to QAccessible only through the
    // registration made in UpDownAccessible's constructor.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return spinner_ ? spinner_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(spinner_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && spinner_ ? spinner_->ArrowName(arrow_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!spinner_) return {};
        const QRect local = spinner_->ArrowRect(arrow_);
        // ArrowRect answers in the widget's coordinates and accessibility works in screen
        // coordinates. Moving the corner is enough, as the size stays the same.
        return QRect(spinner_->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!spinner_ || !spinner_->isEnabled()) state.disabled = true;
        if (!spinner_ || !spinner_->isVisible()) state.invisible = true;
        return state;
    }
    // The cast matters: with two base classes, the action interface lies at another address than
    // the QAccessibleInterface part, and a void* carries no type to correct that later.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        // The signals are emitted directly, past the widget's event handling, so a disabled
        // spinner has to be refused here.
        if (!spinner_ || !spinner_->isEnabled() || action != pressAction()) return;
        if (arrow_ == UpDown::Arrow::Up) emit spinner_->UpClick();
        if (arrow_ == UpDown::Arrow::Down) emit spinner_->DownClick();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<UpDown> spinner_;
    UpDown::Arrow arrow_;
};

class UpDownAccessible final : public QAccessibleWidget {
public:
    explicit UpDownAccessible(UpDown* spinner) : QAccessibleWidget(spinner, QAccessible::Grouping) {
        arrows_[0] = new ArrowAccessible(spinner, UpDown::Arrow::Up);
        arrows_[1] = new ArrowAccessible(spinner, UpDown::Arrow::Down);
        // Registration gives each arrow its id and hands its ownership to QAccessible's cache. The
        // destructor therefore removes the arrows through that cache by id; a plain delete would
        // leave stale entries behind.
        for (QAccessibleInterface* arrow : arrows_) QAccessible::registerAccessibleInterface(arrow);
    }
    ~UpDownAccessible() override {
        for (QAccessibleInterface* arrow : arrows_)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(arrow));
    }

    int childCount() const override { return static_cast<int>(arrows_.size()); }
    QAccessibleInterface* child(int index) const override {
        return index >= 0 && index < childCount() ? arrows_[static_cast<std::size_t>(index)]
                                                  : nullptr;
    }
    // Must agree with child(): 0 is up, 1 is down, and -1 answers for an interface that is not one
    // of these two.
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (std::size_t i = 0; i < arrows_.size(); ++i)
            if (arrows_[i] == child) return static_cast<int>(i);
        return -1;
    }
    // x and y are screen coordinates, like those of rect().
    QAccessibleInterface* childAt(int x, int y) const override {
        for (QAccessibleInterface* arrow : arrows_)
            if (arrow->rect().contains(x, y)) return arrow;
        return nullptr;
    }

private:
    std::array<QAccessibleInterface*, 2> arrows_{};
};

// The class name Qt passes is ignored and the object's real type decides. Null tells Qt that this
// factory does not serve the object.
QAccessibleInterface* MakeUpDownAccessible(const QString&, QObject* object) {
    if (auto* spinner = qobject_cast<UpDown*>(object)) return new UpDownAccessible(spinner);
    return nullptr;
}

}  // namespace

void InstallUpDownAccessibility() {
    // A local static is initialized once, even with concurrent callers, so later calls install
    // nothing.
    static const bool installed = [] {
        QAccessible::installFactory(MakeUpDownAccessible);
        return true;
    }();
    (void)installed;
}

}  // namespace vantorel::ui
