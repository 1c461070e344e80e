// SPDX-License-Identifier: GPL-3.0-or-later
// What the stadium window shows of a stadium folder: the five matches, title, seats and owners
// of "matches.txt" and the description of "texto.txt", each left empty when it cannot be read.
#pragma once

#include <QString>
#include <QStringList>

class AppPaths;
class RecordReader;

struct StadiumSheet
{
    QStringList matches{5}; // values 1 to 5
    QString title;          // value 6
    QString seats;          // value 7
    QString owners;         // value 8
    QString description;    // the lines of the text end to end

    // The file is read in groups of eight values to its end: a short file fills what it has, a
    // longer one writes its later values over the first ones again.
    static StadiumSheet read(const AppPaths &paths, const QString &stadium);
    void takeMatchValues(RecordReader &reader);

private:
    // The value at that place in the file.
    void takeMatchValue(qsizetype index, QString value);
};
