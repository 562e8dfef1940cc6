#include "helpers/Helper.FileDialog.h"

#include <QFileDialog>
#include <QStringList>

QString RunOpenFileDialog(QWidget *AParent, const QString &ATitle, const QString &AFilter, const QString &AFileName)
{
    // "Изображения|*.png;*.jpg" → "Изображения (*.png *.jpg)"
    const QStringList parts = AFilter.split(u'|');
    QStringList qtFilters;
    for (int n = 0; n + 1 < parts.size(); n += 2)
        qtFilters << parts[n] + QStringLiteral(" (") + QString(parts[n + 1]).replace(u';', u' ') + u')';
    return QFileDialog::getOpenFileName(AParent, ATitle, AFileName, qtFilters.join(QStringLiteral(";;")));
}
