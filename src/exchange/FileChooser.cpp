// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/FileChooser.h"

#include <QFileDialog>
#include <QFileInfo>

namespace {

FileChooser::Script &script()
{
    static FileChooser::Script current;
    return current;
}

} // namespace

void FileChooser::setScript(Script answer)
{
    script() = std::move(answer);
}

FileChooser::Choice FileChooser::choose(QWidget *parent, const Request &request)
{
    if (script())
        return script()(request);
    QFileDialog dialog(parent, request.title);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(request.filters);
    dialog.setDefaultSuffix(request.suffix);
    if (QFileInfo(request.suggested).isDir())
        dialog.setDirectory(request.suggested);
    else if (!request.suggested.isEmpty())
        dialog.selectFile(request.suggested);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return {dialog.selectedFiles().first(), dialog.selectedNameFilter()};
}
