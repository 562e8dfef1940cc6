#pragma once
// Stands in for the open-file dialog and the desktop's document opener while
// it lives: the dialog "picks" Picked (empty: cancelled) and records its
// title and filter; the opener records the local path and reports success.
#include "platform/Platform.Desktop.h"
#include "platform/Platform.FileDialog.h"

#include <QStringList>
#include <QUrl>

class TDesktopStandIns
{
public:
    TDesktopStandIns()
    {
        FChooserBefore = SetOpenFileChooser([this](const QString &ATitle, const QString &AFilter, const QString &) {
            ChooserCalls << ATitle + u'|' + AFilter;
            return Picked;
        });
        FOpenerBefore = SetDocumentOpener([this](const QUrl &AUrl) {
            Opened << AUrl.toLocalFile();
            return true;
        });
    }
    ~TDesktopStandIns()
    {
        SetOpenFileChooser(std::move(FChooserBefore));
        SetDocumentOpener(std::move(FOpenerBefore));
    }
    TDesktopStandIns(const TDesktopStandIns &) = delete;
    TDesktopStandIns &operator=(const TDesktopStandIns &) = delete;

    QString Picked;
    QStringList ChooserCalls;
    QStringList Opened;

private:
    TOpenFileChooser FChooserBefore;
    TDocumentOpener FOpenerBefore;
};
