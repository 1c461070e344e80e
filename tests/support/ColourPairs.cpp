// SPDX-License-Identifier: GPL-3.0-or-later
#include "ColourPairs.h"

#include <QApplication>

namespace ColourPairs {

DesktopPalette::DesktopPalette(bool dark)
    : m_before(QApplication::palette())
{
    QPalette desktop = dark ? darkDesktop() : m_before;
    if (!dark) {
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
            desktop.setColor(role, QColor(0xf4, 0xf4, 0xf4));
        for (QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            desktop.setColor(role, QColor(0x10, 0x10, 0x10));
    }
    QApplication::setPalette(desktop);
}

DesktopPalette::~DesktopPalette()
{
    QApplication::setPalette(m_before);
}

} // namespace ColourPairs
