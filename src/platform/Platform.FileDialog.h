#pragma once
// The open-file dialog through which the user picks a file of this computer
// to send (an attachment, a template's document). Tests put a chooser in its
// place, so no dialog opens and the "picked" path is theirs.
#include <QString>
#include <functional>

class QWidget;

// ATitle, AFilter ("Все файлы|*.*|Документы|*.doc;*.pdf": pairs of a caption
// and patterns, split by "|"), the file name proposed; the chosen path or
// empty when cancelled.
using TOpenFileChooser = std::function<QString(const QString &ATitle, const QString &AFilter, const QString &AFileName)>;

// Sets the chooser (an empty one restores the dialog) and returns the previous one.
TOpenFileChooser SetOpenFileChooser(TOpenFileChooser AChooser);

// One existing file picked by the user; empty when cancelled.
QString ChooseOpenFile(QWidget *AParent, const QString &ATitle, const QString &AFilter, const QString &AFileName = {});
