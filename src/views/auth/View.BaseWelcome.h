#pragma once
// TViewBaseWelcome: the base of the screens before sign-in (first start,
// sign-in, password recovery, the sign-up wizard): a full-window photo
// darkened by a shadow, with a centred data area each screen fills. They run
// without menu, control bar, tabs, Back or help.
#include "views/base/View.Base.h"

class QAbstractButton;
class QLabel;

class TViewBaseWelcome : public TViewBase
{
    Q_OBJECT
    CORVANTA_VIEW_CLASS(TViewBaseWelcome)
public:
    static QString BackgroundResourceName() { return QStringLiteral("res_background_1920x1280"); }

    explicit TViewBaseWelcome(TBroker *ABroker);

    bool IsBackAvaliable() const override { return false; }
    bool IsBookmarkSupport() const override { return false; }
    bool IsControlBarVisible() const override { return false; }
    bool IsHelpAvaliable() const override { return false; }
    bool IsMenuVisible() const override { return false; }

    // The centred area, 500 by 500 unless a screen says otherwise.
    QWidget *LayoutData() const { return FLayoutData; }

protected:
    // The background picture, stretched over the whole content.
    void InitializeView() override;
    // The screen options size buttons by their caption; these keep the size
    // their screen gives them (see KeepButtonSize).
    void ApplyScreenOptions() override;
    static void KeepButtonSize(QAbstractButton *AButton, const QSize &ASize);
    // A top-aligned row of the data area: AHeight high, with these margins.
    static QWidget *AddRow(QWidget *AParent, const QString &AName, int AHeight, const QMargins &AMargins);

private:
    QLabel *FRectangleBackground = nullptr;
    QFrame *FRectangleContainerShadow = nullptr;
    QWidget *FLayoutData = nullptr;
};
