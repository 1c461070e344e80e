// SPDX-License-Identifier: GPL-3.0-or-later
// "Larkspur": a small browser with back, forward and stop pictures, two lists of sites, an
// address box and the page. Opens on the hand-over's address.
#pragma once

#include "web/WebSites.h"

#include <QUrl>
#include <QWidget>

struct WebHandOver;
class PictureButton;
class QComboBox;
class QFrame;
class QLineEdit;
class QWebEngineView;

class WebWindow : public QWidget
{
    Q_OBJECT

public:
    // The outer size at opening, frame included as far as the window manager tells it.
    static constexpr QSize kOuterSize{674, 520};
    // What the address box, the band and the page leave of the outer width, and the page of the
    // outer height.
    static constexpr int kWidthMargin = 23;
    static constexpr int kHeightMargin = 120;

    WebWindow(const WebHandOver &handOver, const QList<WebSite> &network,
              QWidget *parent = nullptr);

    // What WebEngine needs settled before the application object exists.
    static void prepareApplication();

    // Goes to address, shown in the box exactly as given; a missing scheme is completed.
    void openAddress(const QString &address);

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QComboBox *addSiteList(const QString &name, const QString &caption, int x,
                           const QList<WebSite> &sites);
    PictureButton *addPicture(const QString &name, int x, const QString &tooltip);
    void pageUrlChanged(const QUrl &url);
    void fitToWidth();
    void fitFrame();
    void placeOnScreen();

    QFrame *m_band = nullptr;
    QLineEdit *m_address = nullptr;
    QWebEngineView *m_view = nullptr;
    // The address last asked for: while the page is on it, the box keeps the text as typed.
    QString m_asked; // the address picked or typed, as written, until the page goes elsewhere
    bool m_placed = false;
    bool m_framed = false;
};
