#pragma once
// The changelog editor ("ИСТОРИЯ ИЗМЕНЕНИЯ, версия ..."): the description of
// one release note, one interface language at a time. The administration
// screen hands over the note read with every language; the languages are
// listed on the left (the user's own chosen at the start) and the chosen
// one's text is edited as plain text on the right. "СОХРАНИТЬ" stores the
// text under the chosen language and sends the whole note; what was typed
// under another language before switching is dropped. "ОТМЕНА" goes back
// without a request. Saving needs the changelogs gate
// (IsChangelogsEditor); with no note handed over there is nothing to save.
#include "controllers/changelog/Controller.Changelog.h"
#include "core/Core.LocaleManager.h"
#include "views/base/View.Base.AuthRole.h"

#include <cstdint>
#include <memory>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QTableWidget;
class QToolButton;

class TViewChangelog : public TViewBaseAuthRole
{
    CORVANTA_VIEW_CLASS(TViewChangelog)

public:
    enum : std::uint16_t { WaitRole = 1, WaitSave = 2, WaitLeave = 3 };

    explicit TViewChangelog(TBroker *ABroker);

    // ---- components ----
    QToolButton *SpeedButtonBookmark = nullptr;
    QLabel *LabelHeaderTitle = nullptr;
    QLabel *LabelHeaderValue = nullptr;
    QSplitter *SplitterEntity = nullptr;
    QWidget *LayoutGridLocales = nullptr;
    QTableWidget *GridLocales = nullptr;
    QPlainTextEdit *EditDescription = nullptr;
    QPushButton *ButtonUpdate = nullptr;
    QPushButton *ButtonCancel = nullptr;

    // The editor's own copy of the note; writing copies ANote (null: an
    // empty note) and lists the languages when it has an id.
    const TChangelog &Entity() const { return FEntity; }
    void SetEntity(const TChangelog *ANote);
    const TSortedLocales &Locales() const { return FLocales; }
    // The code of the language in the editor; empty when none.
    const QString &SelectedLocale() const { return FSelectedLocale; }
    // Saving is possible: a note is there and the role allows it.
    bool IsSaveAllowed() const;

    // ---- handlers ----
    void GridLocalesSelectedCell(int ARow);
    void ButtonUpdateClick();
    void ButtonCancelClick();

    // ---- from the bases ----
    TJsonValue JsonConfig() const override;
    void SetJsonConfig(const TJsonValue *AValue) override;
    QString BookmarkTitle() const override;
    void InitializeView() override;
    void ApplyDefaultValues() override;
    void BeforeSwitchToView() override;
    void AfterSwitchToView() override;
    void DisableClicks() override;
    void EnableClicks() override;
    void ResizeView() override;
    using TViewBaseAuthRole::MakeError;
    void MakeError(const QString &AErrorCodes) override;
    void ScreenTasks(RViewBase &ANewView) override;

protected:
    void ApplyAuthRoleToComponents() override;

private:
    void ShowEntity();
    void ApplyLocalesWidth();
    void WaitEntityUpdate();

    TChangelog FEntity;
    TSortedLocales FLocales;
    QString FSelectedLocale;
    std::shared_ptr<TStatusChangelog> FStatusEntityUpdate;
    int FLocalesWidth = 202;
    bool FIsFilling = false;
};
