// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/AppFonts.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QStringList>

#include <thread>

#ifdef CALVENTO_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace {

// Wine ships its Tahoma outside fontconfig's folders, so it is added to the program only. Its
// bold face draws hardly heavier than the regular one at caption sizes; without it the bold is
// made from the regular outlines, which reads as bold as the captions need.
const char *const kTahomaFile = "/usr/share/wine/fonts/tahoma.ttf";

constexpr qreal kDefaultPoints = 8.25;

// fontconfig parses some fifty configuration files before the first caption can be measured,
// a few milliseconds that an empty window never pays. Nothing else needs the second core while
// the display connection is made, so the parsing happens there. A second caller of FcInit()
// does not wait for a first one but parses again, hence the join before Qt asks for fonts.
//
// FcInit() reads the environment, and getenv() is not safe against a setenv() or unsetenv() on
// another thread. Qt's X11 and Wayland plugins take their launcher's start-up token out of the
// environment while the application object is made, so with a token present fontconfig is left
// to Qt's own time on the main thread.
class ConfigLoader
{
public:
    void start()
    {
#ifdef CALVENTO_HAVE_FONTCONFIG
        if (m_thread.joinable() || qEnvironmentVariableIsSet("DESKTOP_STARTUP_ID") ||
            qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN")) {
            return;
        }
        m_thread = std::thread([] { FcInit(); });
#endif
    }
    void wait()
    {
        if (m_thread.joinable())
            m_thread.join();
    }
    ~ConfigLoader()
    {
        wait();
    }

private:
    std::thread m_thread;
};

ConfigLoader &configLoader()
{
    static ConfigLoader loader;
    return loader;
}

} // namespace

void AppFonts::startLoading()
{
    configLoader().start();
}

void AppFonts::install()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    configLoader().wait();

    // One look at the list of families: each hasFamily() also asks fontconfig to resolve the
    // name as an alias, which costs more than the lookup itself.
    const QStringList families = QFontDatabase::families();
    const auto present = [&families](const QString &family) {
        return families.contains(family, Qt::CaseInsensitive);
    };
    const QString tahoma = QStringLiteral("Tahoma");
    bool haveTahoma = present(tahoma);
    if (!haveTahoma && QFile::exists(QString::fromLatin1(kTahomaFile))) {
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(kTahomaFile));
        haveTahoma = id >= 0 && QFontDatabase::applicationFontFamilies(id).contains(
                                    tahoma, Qt::CaseInsensitive);
    }
    if (!haveTahoma) {
        QFont::insertSubstitutions(
            tahoma, {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    }
    if (!present(QStringLiteral("Arial"))) {
        QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans"),
                                                             QStringLiteral("DejaVu Sans")});
    }
    // What names no face of its own (message boxes, tooltips, menus, the calendar's year box)
    // is drawn in the captions' Tahoma, as on the desktop the program was made for. The
    // desktop's face would also cost the start-up a font that the main window never shows.
    QApplication::setFont(AppFonts::tahoma(kDefaultPoints));
}

QFont AppFonts::tahoma(qreal pointSize, bool bold)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

QFont AppFonts::arial(qreal pointSize, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}
