// SPDX-License-Identifier: GPL-3.0-or-later
// The system's file dialog for the exports and the import; tests script the choice instead, as
// they do the answers of message boxes.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

class FileChooser
{
public:
    struct Request
    {
        bool save = true; // false: open an existing file
        QString title;
        QString suggested;   // the file offered, or the folder to start in
        QStringList filters; // "Football.TXT (*.txt)"
        QString suffix;      // added to a saved name typed without one
    };
    struct Choice
    {
        QString path; // empty: the user cancelled
        QString filter;
    };

    static Choice choose(QWidget *parent, const Request &request);

    using Script = std::function<Choice(const Request &request)>;
    // An empty function shows the real dialog again.
    static void setScript(Script script);
};
