// SPDX-License-Identifier: GPL-3.0-or-later
#include "DirectorTest.h"

#include "ui/MessageBox.h"
#include "ui/WindowFrame.h"

#include <QTest>

void DirectorTest::startDirector()
{
    m_folder = std::make_unique<StageFolder>(StageFolder::WithMedia);
    QVERIFY(m_folder->ok());
    m_messages.clear();
    MessageBox::setScript([this](MessageBox::Kind, const QString &, const QString &text) {
        m_messages.append(text);
        return MessageBox::Answer::No;
    });
    m_handOver = HandOver();
    m_background = QImage(500, 301, QImage::Format_RGB32);
    m_background.fill(QColor(10, 120, 40));
    m_main = std::make_unique<QWidget>();
    m_main->setWindowTitle(QStringLiteral("Calvento"));
    m_main->resize(500, 301);
    WindowFrame::centre(m_main.get());
    m_main->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    m_director = std::make_unique<WindowDirector>(m_handOver, *m_main, m_background);
}

void DirectorTest::stopDirector()
{
    m_director.reset();
    m_main.reset();
    m_folder.reset();
    MessageBox::setScript({});
}
