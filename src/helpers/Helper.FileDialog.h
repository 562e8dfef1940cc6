#pragma once
// The desktop's dialog for choosing a file to open, fed with the program's
// filter form "Изображения|*.png;*.jpg|Все|*.*".
#include <QString>

class QWidget;

// The chosen file, or empty when the user cancelled.
QString RunOpenFileDialog(QWidget *AParent, const QString &ATitle, const QString &AFilter, const QString &AFileName);
