// SPDX-License-Identifier: MIT
// The layout font's memo of the last fitting is taken only where it still holds: a memo that
// names a size too large, too small, or one made for other inputs gives the fitted font as
// fitting afresh does. A process of its own, with the cache folder of Qt's test mode.

#include "ui/layout_font.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>

namespace vantorel::ui::test {

class LayoutFontTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void memoKeepsTheFittedFont();
    void wrongMemoIsNotTaken_data();
    void wrongMemoIsNotTaken();
    void unreadableMemoIsNotTaken_data();
    void unreadableMemoIsNotTaken();

private:
    static QString MemoPath() {
        return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
               QStringLiteral("/layout-font");
    }
    static QByteArray Memo() {
        QFile file(MemoPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void WriteMemo(const QByteArray& text) {
        QDir().mkpath(QFileInfo(MemoPath()).absolutePath());
        QFile file(MemoPath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

    QWidget window_;
};

void LayoutFontTest::init() {
    QFile::remove(MemoPath());
}

// The sizes tried go down from the default in half points: a memo's size is their place.
int PlaceOf(const QFont& font) {
    return static_cast<int>((QApplication::font().pointSizeF() - font.pointSizeF()) / 0.5 + 0.5);
}

void LayoutFontTest::memoKeepsTheFittedFont() {
    const QFont fresh = FitLayoutFont(window_);
    const QByteArray memo = Memo();
    QVERIFY(!memo.isEmpty());
    QCOMPARE(memo.split('\n').value(1).split(' ').value(0).toInt(), PlaceOf(fresh));
    QCOMPARE(FitLayoutFont(window_), fresh);
    QCOMPARE(Memo(), memo);  // a memo that holds is not written again
}

void LayoutFontTest::wrongMemoIsNotTaken_data() {
    QTest::addColumn<int>("shift");  // from the fitted size's place; 0 keeps the inputs wrong
    QTest::newRow("a larger size") << -1;
    QTest::newRow("the default size") << -100;
    QTest::newRow("a smaller size") << 1;
    QTest::newRow("the smallest size") << 100;
    QTest::newRow("other inputs") << 0;
}

void LayoutFontTest::wrongMemoIsNotTaken() {
    QFETCH(int, shift);
    const QFont fresh = FitLayoutFont(window_);
    const int sizes = PlaceOf(QFont(QApplication::font().family(), 6)) + 1;
    const QByteArray inputs = shift == 0 ? QByteArray("other") : Memo().split('\n').value(0);
    const int place = std::clamp(PlaceOf(fresh) + shift, 0, sizes - 1);
    if (shift != 0 && place == PlaceOf(fresh)) QSKIP("the fitted size is at that end already");
    WriteMemo(inputs + '\n' + QByteArray::number(place) + " 0\n");
    QCOMPARE(FitLayoutFont(window_), fresh);
}

void LayoutFontTest::unreadableMemoIsNotTaken_data() {
    QTest::addColumn<QByteArray>("numbers");  // the memo's second line
    QTest::newRow("words") << QByteArray("four four");
    QTest::newRow("one number") << QByteArray("0");
    QTest::newRow("three numbers") << QByteArray("0 0 0");
    QTest::newRow("negative size") << QByteArray("-1 0");
    QTest::newRow("negative caption") << QByteArray("0 -1");
    QTest::newRow("beyond the sizes") << QByteArray("99 0");
    QTest::newRow("beyond the captions") << QByteArray("0 9999");
    QTest::newRow("beyond int") << QByteArray("99999999999 0");
    QTest::newRow("nothing") << QByteArray();
}

void LayoutFontTest::unreadableMemoIsNotTaken() {
    QFETCH(QByteArray, numbers);
    const QFont fresh = FitLayoutFont(window_);
    WriteMemo(Memo().split('\n').value(0) + '\n' + numbers + '\n');
    QCOMPARE(FitLayoutFont(window_), fresh);
}

}  // namespace vantorel::ui::test

int main(int argc, char* argv[]) {
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    vantorel::ui::test::LayoutFontTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "layout_font_test.moc"
