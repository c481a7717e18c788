// SPDX-License-Identifier: MIT
// The menu bar's overflow arrow gets its icon after the main window's first paint, from a style
// that draws as the toolkit's own. A process of its own: it changes the application's style.

#include "vantorel/ui/overflow_icon.h"

#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>

#include "vantorel/ui/mainform.h"

namespace vantorel::ui::test {

class OverflowIconTest : public QObject {
    Q_OBJECT

private slots:
    void iconComesAfterTheFirstPaint();
    void windowDrawnAsWithTheToolkitsStyle();
};

namespace {

QToolButton* OverflowArrow(QMainWindow& window) {
    return window.menuBar()->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
}

QImage IconImage(const QIcon& icon) {
    return icon.pixmap(QSize(16, 16)).toImage();
}

}  // namespace

void OverflowIconTest::iconComesAfterTheFirstPaint() {
    Mainform form;
    form.Load();
    QToolButton* arrow = OverflowArrow(form);
    QVERIFY(arrow != nullptr);
    QVERIFY(arrow->icon().isNull());

    form.show();
    QTRY_VERIFY(!arrow->icon().isNull());
    const QIcon expected = QApplication::style()->standardIcon(
        QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, form.menuBar());
    QVERIFY(!expected.isNull());
    QCOMPARE(IconImage(arrow->icon()), IconImage(expected));

    // Later menu bars get theirs at once.
    QMenuBar later;
    QToolButton* laterArrow =
        later.findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    QVERIFY(laterArrow != nullptr);
    QCOMPARE(IconImage(laterArrow->icon()), IconImage(expected));
}

void OverflowIconTest::windowDrawnAsWithTheToolkitsStyle() {
    const QString name = QApplication::style()->name();
    const auto picture = [] {
        Mainform form;
        form.Load();
        form.show();
        QTest::qWait(50);
        return form.grab().toImage();
    };
    const QImage wrapped = picture();
    QApplication::setStyle(QStyleFactory::create(name));
    const QImage plain = picture();
    QCOMPARE(wrapped, plain);
}

}  // namespace vantorel::ui::test

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    vantorel::ui::DeferOverflowIcons();
    vantorel::ui::test::OverflowIconTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "overflow_icon_test.moc"
