#include "platform/Platform.FileDialog.h"

#include <QFileDialog>
#include <QStringList>

#include <utility>

namespace {

TOpenFileChooser &OpenFileChooser()
{
    static TOpenFileChooser chooser;
    return chooser;
}

// "Изображения|*.png;*.jpg" → "Изображения (*.png *.jpg)".
QString QtFileFilter(const QString &AFilter)
{
    const QStringList parts = AFilter.split(u'|');
    QStringList filters;
    for (int n = 0; n + 1 < parts.size(); n += 2)
        filters << parts[n] + QStringLiteral(" (") + QString(parts[n + 1]).replace(u';', u' ') + u')';
    return filters.join(QStringLiteral(";;"));
}

} // namespace

TOpenFileChooser SetOpenFileChooser(TOpenFileChooser AChooser)
{
    return std::exchange(OpenFileChooser(), std::move(AChooser));
}

QString ChooseOpenFile(QWidget *AParent, const QString &ATitle, const QString &AFilter, const QString &AFileName)
{
    if (const auto &chooser = OpenFileChooser())
        return chooser(ATitle, AFilter, AFileName);
    return QFileDialog::getOpenFileName(AParent, ATitle, AFileName, QtFileFilter(AFilter));
}
