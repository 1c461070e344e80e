// SPDX-License-Identifier: GPL-3.0-or-later
// A test of the program's windows as the window director opens them: a plain main window of the
// main window's size, centred, over a scratch folder of the shipped data and media; message boxes
// are answered No and what they said is kept.
#pragma once

#include "StageFolder.h"
#include "core/HandOver.h"
#include "shell/WindowDirector.h"

#include <QImage>
#include <QObject>
#include <QStringList>
#include <QWidget>

#include <memory>

class DirectorTest : public QObject
{
    Q_OBJECT

protected:
    // From the test's init() and cleanup().
    void startDirector();
    void stopDirector();

    std::unique_ptr<StageFolder> m_folder;
    std::unique_ptr<QWidget> m_main;
    QImage m_background;
    HandOver m_handOver;
    std::unique_ptr<WindowDirector> m_director;
    QStringList m_messages;
};
