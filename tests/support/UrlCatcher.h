// SPDX-License-Identifier: GPL-3.0-or-later
// Stands in for the desktop's browser: records every address handed to it.
#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    UrlCatcher();
    ~UrlCatcher() override;

    QList<QUrl> urls;

public Q_SLOTS:
    void catchUrl(const QUrl &url) { urls.append(url); }
};
