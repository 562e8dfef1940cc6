#include "components/Component.Controls.h"

#include <QEvent>
#include <QLineEdit>

TEditButton::TEditButton(QWidget *AEdit) : QToolButton(AEdit)
{
    setFocusPolicy(Qt::NoFocus);
    if (AEdit)
        AEdit->installEventFilter(this);
    Place();
}

bool TEditButton::eventFilter(QObject *AWatched, QEvent *AEvent)
{
    if (AWatched == parent() && AEvent->type() == QEvent::Resize)
        Place();
    return QToolButton::eventFilter(AWatched, AEvent);
}

void TEditButton::Place()
{
    QWidget *edit = parentWidget();
    if (!edit)
        return;
    const int side = std::max(0, edit->height() - 2);
    setGeometry(edit->width() - side - 1, 1, side, side);
    if (auto *line = qobject_cast<QLineEdit *>(edit)) {
        QMargins margins = line->textMargins();
        margins.setRight(side + 2);
        line->setTextMargins(margins);
    }
}

TDropDownEditButton *MakeDropDownChoice(QLineEdit *AEdit)
{
    AEdit->setReadOnly(true);
    AEdit->setFocusPolicy(Qt::NoFocus);
    auto *button = new TDropDownEditButton(AEdit);
    const QString name = AEdit->objectName();
    if (name.startsWith(QStringLiteral("Edit")))
        button->setObjectName(QStringLiteral("Button") + name.mid(4));
    return button;
}
