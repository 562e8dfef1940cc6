#pragma once
// TViewRequestActivities: one run of same-kind steps of a request (approval,
// execution or confirmation) as a grid the request card embeds: who is to
// act, who acted, the state, the deadline, when the state changed and a
// comment picture. The panel keeps its own copy of the steps and sends
// nothing; the card reads the comment of the step that waits for the
// signed-in user through TryGetCurrentComment when it saves, signs or
// rejects.
//
// Avatars come from the broker's download cache: a row whose photo is not
// there yet shows the placeholder and is looked at again on every
// ScreenTasks tick until the file arrives. A click on the comment picture
// opens the comment dialog, editable for the current step, read-only for
// the others. Comments are shown as plain text.
//
// The panel grows instead of scrolling: RetrieveHeight is the room all rows
// need, and OnHeightChange tells the card when that changed.
#include "models/requests/Model.Request.Activity.h"
#include "views/base/View.Base.h"

#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QWidget;
class TGrid;

class TViewRequestActivities : public TViewBase
{
    CORVANTA_VIEW_CLASS(TViewRequestActivities)

public:
    using TNotifyEvent = std::function<void(TViewBase *ASender)>;
    enum TColumn : int {
        ColumnPlannedSigner = 0,
        ColumnSigner = 1,
        ColumnStatus = 2,
        ColumnDeadline = 3,
        ColumnStatusChanged = 4,
        ColumnComment = 5,
        ColumnCount = 6
    };
    // One grid row whose avatars are not loaded yet; an empty URL has nothing pending.
    struct TActivityPhotos
    {
        int RowIndex = -1;
        QString PlannedSignerUrl;
        QString SignerUrl;
    };

    explicit TViewRequestActivities(TBroker *ABroker);
    ~TViewRequestActivities() override;

    static void LazyRegisterView(RViewBase ASelf);
    static QString RetrieveTranslateGroup() { return QStringLiteral("request_activities"); }
    static QString TranslateTitleItem() { return QStringLiteral("request_activities_title"); }
    static QString TranslateVideoItem() { return QStringLiteral("request_activities_video"); }

    // ---- components ----
    QFrame *PanelArea = nullptr;
    QWidget *LayoutArea = nullptr;
    QWidget *LayoutHeader = nullptr;
    QLabel *LabelHeaderTitle = nullptr;
    TGrid *GridEntities = nullptr;

    // The panel's copy of its steps.
    const TRequestActivities &Activities() const { return *FActivities; }
    // Copies the steps (null empties the panel) and rebuilds title, header and rows.
    void SetActivities(const TRequestActivities *AValue);
    // The kind of the first step; Other for an empty panel.
    TRequestActivityType RetrieveActivityType() const;
    // The state's text for the panel's kind; empty for New and Unknow.
    QString RetrieveStatusText(TRequestActivityStatus AStatus) const;
    // A step the signed-in user may comment on (New or Action).
    static bool IsActivityCurrent(const TRequestActivity &AActivity);
    // The comment ("<br>" between lines) of the first current step; false
    // and empty when there is none.
    bool TryGetCurrentComment(QString &AComment) const;
    // Rows still waiting for an avatar.
    const std::vector<TActivityPhotos> &PendingPhotos() const { return FActivitiesPhotos; }

    void SetOnHeightChange(TNotifyEvent AValue) { FOnHeightChange = std::move(AValue); }
    void SetOnResetErrors(TNotifyEvent AValue) { FOnResetErrors = std::move(AValue); }

    // A click on the picture of a cell, as the grid reports it (ARow
    // counts the header row): resets the errors; in the comment column
    // it opens the comment dialog of that step.
    void GridEntitiesCellBitmapClick(int ACol, int ARow);

    // ---- from the base ----
    void InitializeView() override;
    void ApplyDefaultValues() override;
    void ApplyScreenOptions() override;
    QString TranslateTitle() const override;
    // The grid's top + 1 + every row (the header included) + the grid's bottom margin.
    double RetrieveHeight() const override;
    // The base's step, then the avatars that arrived in the download cache.
    void ScreenTasks(RViewBase &ANewView) override;

private:
    void InitializeGridEntities();
    void FillGrid(bool AIsBeginUpdate);
    void FillRow(int ARow, const TRequestActivity &AActivity);
    // The picture of a person's cell: the cached photo of AUrl or the
    // placeholder, round; true when the photo was there.
    bool UpdatePersonPicture(int ACol, int ARow, const QString &AUrl);
    // Empty: no picture.
    void UpdateCommentPicture(int ARow, const QString &AResourceName);
    void UpdatePhotos();
    void UpdateHeight();
    void NotifyHeightChange();
    void NotifyResetErrors();
    QString Text(const char *AKey) const;

    std::unique_ptr<TRequestActivities> FActivities;
    std::vector<TActivityPhotos> FActivitiesPhotos;
    TNotifyEvent FOnHeightChange;
    TNotifyEvent FOnResetErrors;
    int FHeight = 0;
};
