// SPDX-License-Identifier: GPL-3.0-or-later
// The schedule's export, print and import pictures, driven as a fan clicks them, with the file
// dialog and the message boxes answered by the test and the print dialog found on screen.
#include "exchange/ExchangeActions.h"

#include "SourceTree.h"
#include "StageFolder.h"
#include "core/Clock.h"
#include "core/HandOver.h"
#include "core/ProgramParts.h"
#include "exchange/FileChooser.h"
#include "exchange/PrintModule.h"
#include "exchange/PrintService.h"
#include "exchange/ResultsImport.h"
#include "exchange/RunningLock.h"
#include "exchange/WallChart.h"
#include "shell/WindowDirector.h"
#include "stages/GroupStageWindow.h"
#include "stages/QuarterFinalsWindow.h"
#include "ui/MessageBox.h"
#include "ui/PictureButton.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

struct Message
{
    MessageBox::Kind kind;
    QString text;
};

// Answers the first print dialog that opens: accepts it, or cancels it.
class PrintDialogAnswer : public QObject
{
public:
    explicit PrintDialogAnswer(bool accept)
        : m_accept(accept)
    {
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                // The test links no Qt Print Support either: the dialog is known by its class.
                auto *dialog = qobject_cast<QDialog *>(widget);
                if (!dialog || !dialog->inherits("QAbstractPrintDialog") || !dialog->isVisible())
                    continue;
                seen = true;
                m_timer.stop();
                if (m_accept)
                    dialog->accept();
                else
                    dialog->reject();
                return;
            }
        });
        m_timer.start();
    }
    bool seen = false;

private:
    bool m_accept;
    QTimer m_timer;
};

} // namespace

class tst_ExchangeActions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void importReplacesTheResultsAndReloadsTheWindows();
    void importAsksBeforeReplacingTypedResults();
    void refusedFileIsToldBeforeAnythingIsAsked();
    void anotherCopyRunningRefusesTheImport();
    void exportMenuWritesTheChosenFile_data();
    void exportMenuWritesTheChosenFile();
    void exportFailureNamesTheFile();
    void printPictureOpensThePrintDialog();
    void printModulePrintsTheChart();
    void missingPrintModuleIsTold();
    void printModuleFollowsTheLayout();

private:
    GroupStageWindow *openSchedule();
    void click(const QString &picture);
    QString realFile() const { return SourceTree::path(u"/tests/data/exchange/euro2004.txt"); }

    std::unique_ptr<StageFolder> m_folder;
    HandOver m_handOver;
    QImage m_background;
    std::unique_ptr<QWidget> m_main;
    std::unique_ptr<WindowDirector> m_director;
    QList<Message> m_messages;
    QList<MessageBox::Answer> m_answers;
    QList<FileChooser::Request> m_requests;
    FileChooser::Choice m_choice;
};

void tst_ExchangeActions::init()
{
    m_folder = std::make_unique<StageFolder>(StageFolder::WithMedia);
    QVERIFY(m_folder->ok());
    Clock::setSource([] { return QDateTime(QDate(2004, 7, 5), QTime(10, 0)); });
    m_messages.clear();
    m_answers.clear();
    m_requests.clear();
    m_choice = {};
    MessageBox::setScript([this](MessageBox::Kind kind, const QString &, const QString &text) {
        m_messages.append({kind, text});
        if (kind != MessageBox::Kind::Question)
            return MessageBox::Answer::Ok;
        return m_answers.isEmpty() ? MessageBox::Answer::No : m_answers.takeFirst();
    });
    FileChooser::setScript([this](const FileChooser::Request &request) {
        m_requests.append(request);
        return m_choice;
    });
    PrintModule::setPath(QStringLiteral(CALVENTO_PRINT_MODULE));
    m_handOver = HandOver();
    m_background = QImage(500, 301, QImage::Format_RGB32);
    m_background.fill(QColor(10, 120, 40));
    m_main = std::make_unique<QWidget>();
    m_main->show();
    m_director = std::make_unique<WindowDirector>(m_handOver, *m_main, m_background);
}

void tst_ExchangeActions::cleanup()
{
    m_director.reset();
    m_main.reset();
    m_folder.reset();
    MessageBox::setScript({});
    FileChooser::setScript({});
    PrintModule::setPath({});
    Clock::setSource({});
}

GroupStageWindow *tst_ExchangeActions::openSchedule()
{
    m_director->open(WindowDirector::Window::GroupStage);
    return m_director->groupStageWindow();
}

void tst_ExchangeActions::click(const QString &picture)
{
    GroupStageWindow *schedule = m_director->groupStageWindow();
    QVERIFY(schedule);
    auto *button = schedule->findChild<PictureButton *>(picture);
    QVERIFY(button);
    QVERIFY(!button->buttonName().isEmpty());
    QTest::mouseClick(button, Qt::LeftButton);
}

// Catches an import that leaves the open windows on the old results (the schedule would write
// its boxes back over the new ones), or that deletes the schedule while its click is handled.
void tst_ExchangeActions::importReplacesTheResultsAndReloadsTheWindows()
{
    const QPointer<GroupStageWindow> before = openSchedule();
    QVERIFY(before);
    // "Final Stage": the knockout windows stand in the schedule's place.
    auto *stages = before->findChild<QComboBox *>(QStringLiteral("stageList"));
    QVERIFY(stages);
    stages->setCurrentIndex(4);
    Q_EMIT stages->activated(4);
    QVERIFY(m_director->quarterFinalsWindow());
    QVERIFY(!before->isVisible());
    m_choice = {realFile(), QString()};

    click(QStringLiteral("import"));
    QTRY_VERIFY(!before);
    GroupStageWindow *schedule = m_director->groupStageWindow();
    QVERIFY(schedule);
    QVERIFY(!schedule->isVisible());
    // Portugal - Greece, the sixth fixture of group A.
    QCOMPARE(schedule->findChild<QLineEdit *>(QStringLiteral("homeScore6"))->text(),
             QStringLiteral("1"));
    QuarterFinalsWindow *quarters = m_director->quarterFinalsWindow();
    QVERIFY(quarters);
    QCOMPARE(quarters->findChild<QLabel *>(QStringLiteral("homeTeam1"))->text(),
             QStringLiteral("Portugal"));
    QCOMPARE(quarters->findChild<QLineEdit *>(QStringLiteral("homeScore1"))->text(),
             QStringLiteral("8"));

    QCOMPARE(m_requests.size(), 1);
    QVERIFY(!m_requests.first().save);
    // Nothing was typed before: nothing to ask.
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.first().kind, MessageBox::Kind::Information);
    QVERIFY2(m_messages.first().text.contains(QStringLiteral("Imported 31 matches")),
             qPrintable(m_messages.first().text));
    QVERIFY(m_messages.first().text.contains(m_folder->path(QStringLiteral("backups/"))));
    QVERIFY(m_director->runningLock().isHeld());
}

// Catches typed results replaced without a question, or replaced after the fan said no.
void tst_ExchangeActions::importAsksBeforeReplacingTypedResults()
{
    QVERIFY(ResultsImport().run(realFile()));
    QVERIFY(openSchedule());
    const QByteArray before = m_folder->bytes(QStringLiteral("groupa.res"));
    const QString path = m_folder->path(QStringLiteral("other.txt"));
    QFile other(path);
    QVERIFY(other.open(QIODevice::WriteOnly) &&
            other.write("\xe2\x96\xaa Group A\nPortugal 3-0 Greece\n") > 0);
    other.close();
    m_choice = {path, QString()};

    m_answers = {MessageBox::Answer::No};
    click(QStringLiteral("import"));
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.first().kind, MessageBox::Kind::Question);
    QVERIFY(m_messages.first().text.contains(path));
    QCOMPARE(m_folder->bytes(QStringLiteral("groupa.res")), before);

    m_messages.clear();
    m_answers = {MessageBox::Answer::Yes};
    click(QStringLiteral("import"));
    QCOMPARE(m_messages.size(), 2);
    QCOMPARE(m_messages.last().kind, MessageBox::Kind::Information);
    QCOMPARE(m_folder->bytes(QStringLiteral("groupa.res")),
             StageFolder::resultBytes(
                 {{"-", "-"}, {"-", "-"}, {"-", "-"}, {"-", "-"}, {"-", "-"}, {"3", "0"}}));
}

// Catches a question about replacing results asked for a file that would be refused anyway.
void tst_ExchangeActions::refusedFileIsToldBeforeAnythingIsAsked()
{
    QVERIFY(ResultsImport().run(realFile()));
    QVERIFY(openSchedule());
    const QString path = m_folder->path(QStringLiteral("bad.txt"));
    QFile bad(path);
    QVERIFY(bad.open(QIODevice::WriteOnly) && bad.write("Portugal 1-2 Narnia\n") > 0);
    bad.close();
    m_choice = {path, QString()};
    click(QStringLiteral("import"));
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.first().kind, MessageBox::Kind::Warning);
    QVERIFY2(m_messages.first().text.contains(path + QStringLiteral(", line 1: unknown team")),
             qPrintable(m_messages.first().text));
}

// Catches an import from one copy of the program while another copy's windows are open, and a
// copy that loses its own hold on the lock by asking.
void tst_ExchangeActions::anotherCopyRunningRefusesTheImport()
{
    QVERIFY(openSchedule());
    const QByteArray before = m_folder->bytes(QStringLiteral("groupa.res"));
    m_choice = {realFile(), QString()};
    {
        RunningLock otherCopy;
        otherCopy.holdWhileRunning();
        QVERIFY(otherCopy.isHeld());
        click(QStringLiteral("import"));
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages.first().kind, MessageBox::Kind::Warning);
        QVERIFY2(m_messages.first().text.contains(
                     QStringLiteral("Another copy of Calvento 2004 is running")),
                 qPrintable(m_messages.first().text));
        QCOMPARE(m_folder->bytes(QStringLiteral("groupa.res")), before);
    }
    QVERIFY(m_director->runningLock().isHeld());
    // This copy's hold keeps a terminal import out.
    QVERIFY(!RunningLock::takeExclusive());
}

// Catches a menu entry that writes another kind of file than it says, or writes somewhere else.
void tst_ExchangeActions::exportMenuWritesTheChosenFile_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QByteArray>("start");
    QTest::newRow("results") << "exportResults"
                             << "" << QByteArray("= Euro 2004\n");
    QTest::newRow("calendar") << "exportCalendar"
                              << "" << QByteArray("BEGIN:VCALENDAR\r\n");
    QTest::newRow("wall chart") << "exportWallChart"
                                << "Wall chart, A4 landscape (*.pdf)" << QByteArray("%PDF-");
}

void tst_ExchangeActions::exportMenuWritesTheChosenFile()
{
    QFETCH(QString, action);
    QFETCH(QString, filter);
    QFETCH(QByteArray, start);
    QVERIFY(openSchedule());
    const QString path = m_folder->path(QStringLiteral("exported"));
    m_choice = {path, filter};
    click(QStringLiteral("export"));
    QMenu *menu = m_director->groupStageWindow()->findChild<QMenu *>(QStringLiteral("exportMenu"));
    QVERIFY(menu);
    QTRY_VERIFY(menu->isVisible());
    QAction *entry = menu->findChild<QAction *>(action);
    QVERIFY(entry);
    entry->trigger();
    menu->close();

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(start.size()) == start);
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.first().kind, MessageBox::Kind::Information);
    QVERIFY(m_messages.first().text.contains(path));
}

// Catches a failed export that is not told, or told without the file's name.
void tst_ExchangeActions::exportFailureNamesTheFile()
{
    QVERIFY(openSchedule());
    const QString path = m_folder->path(QStringLiteral("no/such/folder/euro.txt"));
    m_choice = {path, QString()};
    m_director->exchangeActions().exportResults(m_director->groupStageWindow());
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.first().kind, MessageBox::Kind::Warning);
    QVERIFY2(m_messages.first().text.startsWith(QStringLiteral("Cannot write ") + path),
             qPrintable(m_messages.first().text));
}

// Catches the print picture not reaching the system's print dialog, or a cancelled dialog told
// as a failure.
void tst_ExchangeActions::printPictureOpensThePrintDialog()
{
    QVERIFY(openSchedule());
    PrintDialogAnswer answer(false);
    click(QStringLiteral("print"));
    QVERIFY(answer.seen);
    QVERIFY(m_messages.isEmpty());
}

// Catches a print module that prints nothing, or the page on the wrong paper or the wrong way.
void tst_ExchangeActions::printModulePrintsTheChart()
{
    const Result<PrintService *> module = PrintModule::load(PrintModule::path());
    QVERIFY2(module, qPrintable(module.error()));
    QVERIFY(ResultsImport().run(realFile()));
    const QString pdf = m_folder->path(QStringLiteral("printed.pdf"));
    bool painted = false;
    PrintRequest request;
    request.documentName = QStringLiteral("Euro 2004 wall chart");
    request.pageSize = WallChart::pageSize(WallChart::Paper::A3);
    request.outputFile = pdf;
    request.paintPage = [&painted](QPainter &painter, const QRectF &page) {
        painted = page.width() > page.height();
        painter.drawText(page, QStringLiteral("Greece"));
    };
    PrintDialogAnswer answer(true);
    const Result<PrintService::Outcome> printed = module.value()->print(nullptr, request);
    QVERIFY2(printed, qPrintable(printed.error()));
    QCOMPARE(printed.value(), PrintService::Outcome::Printed);
    QVERIFY(answer.seen);
    QVERIFY(painted);
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(5) == "%PDF-");
    // A second load gives the same service.
    QCOMPARE(PrintModule::load(PrintModule::path()).value(), module.value());
}

// Catches a print picture that fails silently, or crashes, when the module is not there.
void tst_ExchangeActions::missingPrintModuleIsTold()
{
    QVERIFY(openSchedule());
    const QString missing = m_folder->path(QStringLiteral("plugins/calvento_print.so"));
    PrintModule::setPath(missing);
    click(QStringLiteral("print"));
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.first().kind, MessageBox::Kind::Warning);
    QVERIFY2(m_messages.first().text.contains(missing), qPrintable(m_messages.first().text));
}

// Catches the print module looked for anywhere but among the program's other parts, which lie
// under lib/ installed and in the build tree alike.
void tst_ExchangeActions::printModuleFollowsTheLayout()
{
    PrintModule::setPath({});
    QCOMPARE(PrintModule::path(), ProgramParts::folder() + QStringLiteral("/calvento_print.so"));
    QCOMPARE(QFileInfo(PrintModule::path()).canonicalFilePath(),
             QFileInfo(QStringLiteral(CALVENTO_PRINT_MODULE)).canonicalFilePath());
}

QTEST_MAIN(tst_ExchangeActions)
#include "tst_exchangeactions.moc"
