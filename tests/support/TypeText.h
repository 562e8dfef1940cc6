#pragma once
// Types any text, Cyrillic included, key by key into AWidget as a keyboard
// would (QTest::keyClicks takes ASCII only).
#include <QString>
#include <QTest>
#include <QWidget>

inline void TypeText(QWidget *AWidget, const QString &AText)
{
    for (const QChar key : AText) {
        QTest::sendKeyEvent(QTest::Press, AWidget, Qt::Key_unknown, QString(key), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, AWidget, Qt::Key_unknown, QString(key), Qt::NoModifier);
    }
}
