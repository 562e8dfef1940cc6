#pragma once
// Small helpers the screens build their controls with in code: named
// children and menu items, docking with margins, left-to-right placement in
// a bar. (The paint bracket for containers whose children move is
// TUpdateBracket of Helper.UpdateBracket.h.)
#include "helpers/Helper.Align.h"
#include "views/base/View.Base.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QWidget>

#include <initializer_list>

namespace ViewBuild {

template <class TWidget>
TWidget *MakeChild(QWidget *AParent, const char *AName)
{
    auto *widget = new TWidget(AParent);
    widget->setObjectName(QString::fromLatin1(AName));
    return widget;
}

inline QAction *MakeAction(QMenu *AMenu, const char *AName)
{
    QAction *action = AMenu->addAction(QString());
    action->setObjectName(QString::fromLatin1(AName));
    return action;
}

inline QAction *MakeSeparator(QMenu *AMenu, const char *AName)
{
    QAction *action = AMenu->addSeparator();
    action->setObjectName(QString::fromLatin1(AName));
    return action;
}

// Size (a side of 0 keeps the current one), margins, then the docking.
inline void Place(QWidget *AControl, TAlignLayout AAlign, const QMargins &AMargins, int AWidth, int AHeight)
{
    if (AWidth > 0 || AHeight > 0)
        AControl->resize(AWidth > 0 ? AWidth : AControl->width(), AHeight > 0 ? AHeight : AControl->height());
    SetMargins(AControl, AMargins);
    SetAlign(AControl, AAlign);
}

// X just past a control, margins included.
inline int NextX(const QWidget *AControl)
{
    return AControl->x() + AControl->width() + MarginsOf(AControl).right();
}

// Places the control at X (after its left margin), shows it and moves X past it.
inline void PlaceAt(QWidget *AControl, int &AX)
{
    const QMargins margins = MarginsOf(AControl);
    AControl->move(AX + margins.left(), AControl->y());
    AControl->show();
    AX += margins.left() + AControl->width() + margins.right();
}

// AContainer as high as the rows shown of ARows (docked at its top, margins
// included); when that changes, it and its parent lay their children out again.
inline void FitHeightToRows(QWidget *AContainer, std::initializer_list<QWidget *> ARows)
{
    int height = 0;
    for (QWidget *row : ARows)
        if (!row->isHidden())
            height += row->height() + MarginsOf(row).top() + MarginsOf(row).bottom();
    if (AContainer->height() == height)
        return;
    AContainer->resize(AContainer->width(), height);
    RealignChildren(AContainer);
    if (QWidget *parent = AContainer->parentWidget())
        RealignChildren(parent);
}

// The framed area a list screen or a card puts everything in, filling AContainer.
inline QFrame *MakePanelArea(QWidget *AContainer)
{
    auto *panel = MakeChild<QFrame>(AContainer, "PanelArea");
    SetStyleName(panel, QStringLiteral("panelareastyle"));
    Place(panel, TAlignLayout::Client, QMargins(20, 10, 20, 10), 0, 0);
    return panel;
}

// The 22-point heading of a screen ("ОТДЕЛЫ"), in the title style on one
// line; the screen places it.
inline QLabel *MakeScreenTitle(QWidget *AParent, const QString &AText)
{
    auto *label = MakeChild<QLabel>(AParent, "LabelHeaderTitle");
    SetStyleName(label, QStringLiteral("labeltitlestyle"));
    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setPointSize(22);
    label->setFont(titleFont);
    label->setWordWrap(false);
    label->setText(AText);
    return label;
}

// The heading row of a screen docked at the top of APanel: the 36 by 36
// bookmark button, then the title; the caller adds what follows to the
// returned row.
inline QHBoxLayout *MakeScreenHeader(QWidget *APanel, const char *AName, const QString &ATitle, QToolButton *&ABookmark,
                                     QLabel *&ATitleLabel)
{
    auto *header = MakeChild<QWidget>(APanel, AName);
    Place(header, TAlignLayout::Top, QMargins(10, 10, 10, 0), 0, 44);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    ABookmark = MakeChild<QToolButton>(header, "SpeedButtonBookmark");
    ABookmark->setCheckable(true);
    ABookmark->setFixedSize(36, 36);
    row->addWidget(ABookmark);
    ATitleLabel = MakeScreenTitle(header, ATitle);
    row->addWidget(ATitleLabel);
    return row;
}

// The 14-point heading that tops a picker dialog, docked first at the top.
inline QLabel *MakeDialogTitle(QWidget *AParent)
{
    auto *label = MakeChild<QLabel>(AParent, "LabelTitle");
    SetStyleName(label, QStringLiteral("labelstyle"));
    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setPointSize(14);
    label->setFont(titleFont);
    label->setWordWrap(false);
    label->setFixedHeight(label->fontMetrics().height());
    SetMargins(label, QMargins(10, 5, 10, 0));
    SetAlignOrder(label, 0);
    SetAlign(label, TAlignLayout::Top);
    return label;
}

} // namespace ViewBuild
