#pragma once
// The release notes screen ("ИСТОРИЯ ИЗМЕНЕНИЙ") every user reads: the
// published notes up to today, newest first, one wrapped row each, in the
// user's language with "#version#" and "#date#" filled in. Texts are shown
// as they are written (markup stays text). A note without a text in the
// user's language shows its Russian one, read in a second request of the
// list in Russian. The first 100 notes are read on arrival and again every
// hour while the screen stays open. It counts as a help screen: the screen
// the user came from keeps its state, and the main menu is hidden here.
#include "controllers/changelog/Controller.Changelog.h"
#include "core/Core.DateTime.h"
#include "views/base/View.Base.h"

#include <memory>

class QLabel;
class QTableWidget;

class TViewChangelogsPublic : public TViewBase
{
    CORVANTA_VIEW_CLASS(TViewChangelogsPublic)

public:
    static constexpr int PageSize = 100;

    explicit TViewChangelogsPublic(TBroker *ABroker);

    static bool RetrieveIsViewHelp() { return true; }

    // ---- components ----
    QLabel *LabelHeaderTitle = nullptr;
    QTableWidget *GridEntities = nullptr;

    // The notes on show, in the service's order.
    const TChangelogs &Entities() const { return FEntities; }
    // What row ARow shows: the user's text (or the Russian one), placeholders filled.
    QString RowText(int ARow) const;

    // ---- from the bases ----
    bool IsMenuVisible() const override { return false; }
    void InitializeView() override;
    void ApplyDefaultValues() override;
    void BeforeSwitchToView() override;
    void AfterSwitchToView() override;
    void ResizeView() override;
    using TViewBase::MakeError;
    void MakeError(const QString &AErrorCodes) override;
    void ScreenTasks(RViewBase &ANewView) override;

private:
    QString UserLocale() const;
    TFilterChangelogs PublicFilter(const QString &ALocale) const;
    void StartEntitiesRetrieve();
    // The list again in Russian, for the notes the user's language left empty.
    void StartFallbackRetrieve();
    void WaitEntitiesRetrieve();
    void WaitFallbackRetrieve();
    void FillGrid();
    void ClearEntities();

    TChangelogs FEntities;
    std::shared_ptr<TStatusChangelogs> FStatusEntitiesRetrieve;
    std::shared_ptr<TStatusChangelogs> FStatusFallbackRetrieve;
    TDateTime FLastEntitiesRetrieve = 0;
};
