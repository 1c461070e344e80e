// SPDX-License-Identifier: GPL-3.0-or-later
#include "stages/ScoreEntry.h"

#include <QTest>

class tst_ScoreEntry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keyEffects_data();
    void keyEffects();
};

// Catches shortcuts or caret keys editing a box, a key that is no score (a letter, a sign)
// taken into it, an emptied box, and a refused key mistaken for no key at all.
void tst_ScoreEntry::keyEffects_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("result");
    using E = ScoreEntry::KeyEffect;
    QTest::newRow("digit") << int(Qt::Key_2) << 0 << "2" << int(E::Replace) << "2";
    QTest::newRow("dash") << int(Qt::Key_Minus) << 0 << "-" << int(E::Replace) << "-";
    QTest::newRow("shifted letter is no score")
        << int(Qt::Key_A) << int(Qt::ShiftModifier) << "A" << int(E::Refuse) << "";
    QTest::newRow("backspace puts the dash back")
        << int(Qt::Key_Backspace) << 0 << "\b" << int(E::Replace) << "-";
    QTest::newRow("delete puts the dash back")
        << int(Qt::Key_Delete) << 0 << "" << int(E::Replace) << "-";
    QTest::newRow("double quote") << int(Qt::Key_QuoteDbl) << int(Qt::ShiftModifier) << "\""
                                  << int(E::Refuse) << "";
    QTest::newRow("composed pair keeps the last")
        << int(Qt::Key_unknown) << 0 << "^5" << int(E::Replace) << "5";
    QTest::newRow("paste shortcut")
        << int(Qt::Key_V) << int(Qt::ControlModifier) << "\x16" << int(E::Pass) << "";
    QTest::newRow("arrow") << int(Qt::Key_Left) << 0 << "" << int(E::Pass) << "";
    QTest::newRow("return") << int(Qt::Key_Return) << 0 << "\r" << int(E::Pass) << "";
    QTest::newRow("line feed text") << int(Qt::Key_unknown) << 0 << "\n" << int(E::Pass) << "";
    QTest::newRow("no Windows-1252 form")
        << int(Qt::Key_unknown) << 0 << QString(QChar(0x0142)) << int(E::Refuse) << "";
    QTest::newRow("euro sign is no score")
        << int(Qt::Key_unknown) << 0 << QString(QChar(0x20ac)) << int(E::Refuse) << "";
    QTest::newRow("superscript two is no digit")
        << int(Qt::Key_unknown) << 0 << QString(QChar(0x00b2)) << int(E::Refuse) << "";
}

void tst_ScoreEntry::keyEffects()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(QString, result);
    const ScoreEntry::KeyEffect effect =
        ScoreEntry::effectOf(key, Qt::KeyboardModifiers(modifiers), text);
    QCOMPARE(int(effect.kind), kind);
    QCOMPARE(effect.text, result);
}

QTEST_GUILESS_MAIN(tst_ScoreEntry)
#include "tst_scoreentry.moc"
