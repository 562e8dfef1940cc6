#pragma once
// Types AText into the grid's open cell editor and closes it with Enter, as
// a user finishing an in-place edit.
#include "platform/Platform.Grid.h"

#include <QLineEdit>
#include <QString>
#include <QTest>
#include <gtest/gtest.h>

inline void TypeIntoEditor(TGrid *AGrid, const QString &AText)
{
    auto *editor = qobject_cast<QLineEdit *>(AGrid->CellEditor());
    ASSERT_NE(editor, nullptr) << "no cell editor open";
    editor->setText(AText);
    QTest::keyClick(editor, Qt::Key_Return);
}
