// SPDX-License-Identifier: GPL-3.0-or-later
// Loading the web window's module when it is missing or is not the module: an error naming the
// file and the reason, never a crash.
#include "web/WebModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class tst_WebModule : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaultPathIsBesideTheExecutable();
    void installedModuleIsFoundUnderLib_data();
    void installedModuleIsFoundUnderLib();
    void failure_data();
    void failure();
};

void tst_WebModule::defaultPathIsBesideTheExecutable()
{
    QCOMPARE(WebModule::defaultPath(),
             QCoreApplication::applicationDirPath() + QStringLiteral("/plugins/calvento_web.so"));
    QCOMPARE(WebModule::path(), WebModule::defaultPath());
    WebModule::setPath(QStringLiteral("/elsewhere/calvento_web.so"));
    QCOMPARE(WebModule::path(), QStringLiteral("/elsewhere/calvento_web.so"));
    WebModule::setPath({});
    QCOMPARE(WebModule::path(), WebModule::defaultPath());
}

void tst_WebModule::installedModuleIsFoundUnderLib_data()
{
    QTest::addColumn<bool>("installed");
    QTest::newRow("installed under a prefix") << true;
    QTest::newRow("build tree") << false;
}

void tst_WebModule::installedModuleIsFoundUnderLib()
{
    QFETCH(bool, installed);
    QTemporaryDir prefix;
    const QString bin = prefix.filePath(QStringLiteral("bin"));
    const QString module = prefix.filePath(QStringLiteral("lib/calvento2004/calvento_web.so"));
    QVERIFY(QDir().mkpath(bin));
    if (installed) {
        QVERIFY(QDir().mkpath(QFileInfo(module).absolutePath()));
        QFile file(module);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QCOMPARE(WebModule::defaultPathFor(bin),
             installed ? module : bin + QStringLiteral("/plugins/calvento_web.so"));
}

void tst_WebModule::failure_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file at all
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("not a library") << QByteArray("not a shared library\n");
    QTest::newRow("a library but no module") << QByteArray();
}

void tst_WebModule::failure()
{
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString path = dir.filePath(QStringLiteral("plugins/calvento_web.so"));
    if (QByteArray(QTest::currentDataTag()) == "a library but no module") {
        // A real shared library of the system that holds no Qt plugin.
        path = QStringLiteral(CALVENTO_PLAIN_LIBRARY);
    } else if (!content.isEmpty()) {
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("plugins"))));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    const Result<WebWindowFactory *> loaded = WebModule::load(path);
    QVERIFY(!loaded.ok());
    QVERIFY2(loaded.error().contains(path), qPrintable(loaded.error()));
    QVERIFY2(loaded.error().size() > path.size() + 40, qPrintable(loaded.error()));
}

QTEST_GUILESS_MAIN(tst_WebModule)
#include "tst_webmodule.moc"
