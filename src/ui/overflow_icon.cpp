// SPDX-License-Identifier: MIT
#include "vantorel/ui/overflow_icon.h"

#include <QApplication>
#include <QIcon>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QToolButton>

namespace vantorel::ui {
namespace {

class DeferringStyle final : public QProxyStyle {
public:
    explicit DeferringStyle(QStyle* base) : QProxyStyle(base) {}

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (deferring && icon == SP_ToolBarHorizontalExtensionButton &&
            qobject_cast<const QMenuBar*>(widget) != nullptr)
            return {};
        return QProxyStyle::standardIcon(icon, option, widget);
    }

    bool deferring = true;
};

}  // namespace

void DeferOverflowIcons() {
    // The style that Qt chose (by -style, the environment or the desktop), made afresh to be
    // wrapped: the application deletes the one it made when it gets another.
    QStyle* base = QStyleFactory::create(QApplication::style()->name());
    if (base != nullptr) QApplication::setStyle(new DeferringStyle(base));
}

void GiveOverflowIcon(QMenuBar& bar) {
    auto* style = dynamic_cast<DeferringStyle*>(QApplication::style());
    if (style == nullptr || !style->deferring) return;
    style->deferring = false;
    // What the bar's overflow button does when it is made; Qt names that button so.
    for (auto* arrow : bar.findChildren<QToolButton*>(QStringLiteral("qt_menubar_ext_button"),
                                                      Qt::FindDirectChildrenOnly)) {
        arrow->setIcon(arrow->style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton,
                                                    nullptr, &bar));
    }
}

}  // namespace vantorel::ui
