// SPDX-License-Identifier: GPL-3.0-or-later
// artgen: draws Calvento 2004's own pictures.
// Usage: artgen <repository root> <work folder for skins and animation frames>
#include "Art.h"
#include "Draw.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    // No display is needed: everything is painted into images.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: artgen <repository root> <work folder>\n");
        return 2;
    }
    art::loadFonts();
    const QDir root(QString::fromLocal8Bit(argv[1]));
    const QDir work(QString::fromLocal8Bit(argv[2]));
    work.mkpath(QStringLiteral("skins"));
    work.mkpath(QStringLiteral("frames"));
    bool ok = art::makeWindowArt(root, QDir(work.filePath(QStringLiteral("skins"))));
    ok &= art::makeIconArt(root);
    ok &= art::makeWebArt(root, QDir(work.filePath(QStringLiteral("frames"))));
    ok &= art::makeDialogArt(root);
    return ok ? 0 : 1;
}
