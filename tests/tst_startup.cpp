#include "app/mainwindow.h"
#include "sheet/table.h"

#include <QUndoStack>
#include <QtTest>

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void windowStartsWithEmptySheet();
    void embeddedImagesAreThere_data();
    void embeddedImagesAreThere();
};

void TestStartup::windowStartsWithEmptySheet()
{
    MainWindow window;
    Table *table = qobject_cast<Table *>(window.centralWidget());
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 100);
    QCOMPARE(table->columnCount(), 26);
    QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("A"));
    QCOMPARE(table->horizontalHeaderItem(25)->text(), QStringLiteral("Z"));
    QCOMPARE(table->undoStack()->count(), 0);
    QCOMPARE(window.windowTitle(), QStringLiteral("Untitled[*] - Pellicor"));
    QVERIFY(!window.isWindowModified());
    QVERIFY(window.windowState() & Qt::WindowMaximized);
    QVERIFY(!window.windowIcon().isNull());

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.isMaximized());
    QVERIFY(table->isVisible());
}

void TestStartup::embeddedImagesAreThere_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("alpha");
    QTest::newRow("alignCenter") << "alignCenter" << QSize(30, 30) << true;
    QTest::newRow("alignLeft") << "alignLeft" << QSize(30, 30) << true;
    QTest::newRow("alignRight") << "alignRight" << QSize(30, 30) << true;
    QTest::newRow("applicationIcon") << "applicationIcon" << QSize(64, 64) << true;
    QTest::newRow("background") << "background" << QSize(48, 48) << true;
    QTest::newRow("copy") << "copy" << QSize(48, 48) << true;
    QTest::newRow("cut") << "cut" << QSize(128, 128) << true;
    QTest::newRow("find") << "find" << QSize(48, 48) << true;
    QTest::newRow("font") << "font" << QSize(44, 44) << true;
    QTest::newRow("foreground") << "foreground" << QSize(48, 48) << true;
    QTest::newRow("new") << "new" << QSize(48, 48) << true;
    QTest::newRow("open") << "open" << QSize(64, 64) << true;
    QTest::newRow("paste") << "paste" << QSize(64, 64) << true;
    QTest::newRow("redo") << "redo" << QSize(32, 32) << true;
    QTest::newRow("save") << "save" << QSize(133, 105) << true;
    QTest::newRow("saveAs") << "saveAs" << QSize(128, 128) << true;
    QTest::newRow("splashscreen") << "splashscreen" << QSize(500, 378) << false;
    QTest::newRow("undo") << "undo" << QSize(32, 32) << true;
}

void TestStartup::embeddedImagesAreThere()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(bool, alpha);
    const QImage image(QStringLiteral(":/images/%1.png").arg(name));
    QVERIFY2(!image.isNull(), qPrintable(name));
    QCOMPARE(image.size(), size);
    QCOMPARE(image.hasAlphaChannel(), alpha);
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
