#pragma once
// The release notes administration screen ("ИСТОРИЯ ИЗМЕНЕНИЙ"): one page of
// the notes with their version (typed in place), publication day (a button
// that opens the calendar), visibility box, description button and delete
// button; the version and the publication day filter the list, both sort it
// (newest first at the start). "+" adds a note of the client's own version
// published today and hidden. Version, day and box changes go to the
// service at once without the texts, which the service keeps. The
// description button reads the note with every language and opens the
// editor (View.Changelog.h) on it. Editing needs a service administrator or
// the admin level the role stores for "changelogs": the section is special,
// and its special flag passes every role.
#include "controllers/changelog/Controller.Changelog.h"
#include "views/base/grid/View.Base.Grid.Tenant.Of.h"

#include <cstdint>
#include <memory>

class TRole;

// The changelogs gate of a role: a service administrator, or the admin level
// the role stores for the section.
bool IsChangelogsEditor(const TRole &ARole, bool AIsUserAdmin);

class TViewChangelogs : public TViewGridTenantOf<TChangelogEntity>
{
    CORVANTA_VIEW_CLASS(TViewChangelogs)

public:
    // The read of one note for the editor; the screen waits for it.
    enum : std::uint16_t { WaitEntityRetrieve = 7 };

    static const QString VersionColumn;
    static const QString PublicationColumn;
    static const QString DescriptionColumn;

    explicit TViewChangelogs(TBroker *ABroker);

    // The note the editor takes: the last one acted on, read with every
    // language; null when it is no longer on the page.
    const TChangelog *SelectedEntity() const { return SelectedItem(); }
    // The day the publication filter holds; 0 for none.
    TDate PublicationFilter() const { return FPublicationFilter; }
    void SetPublicationFilter(TDate ADay);

    // ---- handlers ----
    void ButtonPublicationFilterClick();

    // ---- from the bases ----
    QString BookmarkTitle() const override { return ScreenTitleText(); }
    void RegisterGridColumns() override;
    void ClearFilters() override;
    void ScreenTasks(RViewBase &ANewView) override;
    bool IsGridCellEnabled(int ACol, int ARow) const override;
    double HeaderTypingDelay() const override { return 1.0; }

protected:
    std::vector<std::pair<QString, QString>> ConfigKeys() const override;
    TFilterChangelogs BuildFilter() const override;
    void ApplySort(TFilterChangelogs &AFilter, const QString &AKey, bool AIsAsc) const override;
    QString ListErrorText() const override;
    QString ScreenTitleText() const override;
    QString RightSection() const override { return QStringLiteral("changelogs"); }
    bool IsEditGranted() const override;
    bool IsDeleteGranted() const override { return IsEditGranted(); }
    bool IsExportGranted() const override { return false; }
    bool IsTenantChoiceGranted() const override { return false; }
    // A deleted note leaves the page; the counts stay until the next read.
    bool IsReloadedAfterDelete() const override { return false; }
    std::vector<std::pair<QString, QString>> ErrorTexts() const override;
    QString DeleteQuestion() const override;
    void PrepareNew(TChangelog &AEntity) const override;
    QString VisibleMask() const override { return ChangelogRowMask; }
    bool IsTypedColumn(const QString &ACode) const override { return ACode == VersionColumn; }
    QString ApplyTyped(const QString &ACode, TChangelog &AEntity, const QString &AText) const override;
    void CellButtonClicked(int ACol, int ARow) override;
    QString UpdateTag() const override { return QStringLiteral("#entity_update"); }
    QString AddTag() const override { return QStringLiteral("#entity_add"); }
    QString DeleteTag() const override { return QStringLiteral("#entity_delete"); }
    QString ExportTag() const override { return QStringLiteral("#entities_export"); }

private:
    void ButtonPublicationClick(int ARow);
    void StartDescriptionRetrieve(int ARow);
    void WaitEntityRetrieveTask(RViewBase &ANewView);

    TDate FPublicationFilter = 0;
    std::shared_ptr<TStatusChangelog> FStatusEntityRetrieve;
};
