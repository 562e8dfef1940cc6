// The release notes screens on the stand-in, driven like a user: the
// administration list (filters, in-place changes, add, delete, the gate and
// its stored layout), the editor of a note's texts and the release notes
// every user reads.
#include "core/Core.Common.h"
#include "core/Core.DateTime.h"
#include "core/Core.Json.h"
#include "core/Core.LocaleManager.h"
#include "fake_service/FakeService.Changelogs.h"
#include "fake_service/FakeService.Roles.h"
#include "forms/Form.Calendar.h"
#include "models/auth/Model.Auth.h"
#include "models/users/Model.RoleRight.h"
#include "models/users/Model.User.h"
#include "platform/Platform.Grid.h"
#include "support/GridCellTyping.h"
#include "support/ScreenFixture.h"
#include "views/changelogs/View.Changelog.h"
#include "views/changelogs/View.Changelogs.Public.h"
#include "views/changelogs/View.Changelogs.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <ctime>

namespace {

// The process's time zone for a scope, as a user west or east of UTC has it.
class TTimeZoneScope
{
public:
    explicit TTimeZoneScope(const char *AZone) : FHad(qEnvironmentVariableIsSet("TZ")), FOld(qgetenv("TZ"))
    {
        qputenv("TZ", AZone);
        tzset();
    }
    ~TTimeZoneScope()
    {
        if (FHad)
            qputenv("TZ", FOld);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    bool FHad;
    QByteArray FOld;
};

// Role 5 reaches "changelogs" only through the section's special flag; role 6
// has its admin level stored.
class ChangelogsScreenTest : public ScreenFixture
{
protected:
    ChangelogsScreenTest()
    {
        FBroker.SetLocale(QStringLiteral("ru"));
        TRoleRightsManager::Free();
        RegisterRoleRights();
        TLocaleManager::RegisterLocale(QStringLiteral("1033"), QStringLiteral("en"), QStringLiteral("English"),
                                       QStringLiteral("English"), true);
        TLocaleManager::RegisterLocale(QStringLiteral("1049"), QStringLiteral("ru"), QStringLiteral("Русский"),
                                       QStringLiteral("Russian"), true);
        AddFakeRoles(FService);
        FService.AddRecord("/roles", R"({"id":5,"client_system_id":12,"name":"Все","screen":{"accesses":[]}})");
        FService.AddRecord("/roles", R"({"id":6,"client_system_id":12,"name":"Админ","screen":{"accesses":[)"
                                     R"({"name":"changelogs","standart":true,"visible":true,"admin":true}]}})");
        AddFakeChangelogs(FService);
        TUser &user = FBroker.Auth().User();
        user.SetRoleId(6);
        user.SetBaseClientSystemId(12);
        user.SetClientSystemId(12);
    }
    ~ChangelogsScreenTest() override
    {
        TRoleRightsManager::Free();
        TLocaleManager::SetLocales(nullptr);
    }

    std::int64_t AddNote(const std::string &AJson) { return FService.AddRecord("/changelogs", AJson); }
    // The day a row's publication button shows.
    static QString DayShown(const TViewChangelogs *AView, int ARow)
    {
        const TGridCellControl *button =
            AView->GridEntities->CellControl(AView->GetColumnOrder(QStringLiteral("publication")), ARow);
        return button ? button->Caption : QString();
    }
    TViewChangelogs *OpenList()
    {
        auto *view = Open<TViewChangelogs>();
        Settle();
        return view;
    }
    // Picks ADay in the calendar the next modal dialog shows.
    static void PickInCalendar(TDate ADay)
    {
        QTimer::singleShot(0, [ADay] {
            auto *form = dynamic_cast<TFormCalendar *>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr);
            form->SetSelectedDate(ADay);
            QTest::mouseClick(form->ButtonOk, Qt::LeftButton);
        });
    }
};

TEST_F(ChangelogsScreenTest, TheListIsFilteredByVersionAndDayOnceTheTypingStops)
{
    SeedFakeChangelogs(FService);
    auto *view = OpenList();
    auto lists = FService.Requests("GET", "/changelogs");
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].QueryString, "locale=ru&page=1&count=50&order_by=released_at&sort_direction=DESC");
    EXPECT_EQ(view->GridEntities->RowCount(), TGrid::FixedRows + 4);
    EXPECT_EQ(view->GridEntities->Cells(view->GetColumnOrder(QStringLiteral("version")), 1), QStringLiteral("1.3.0"));

    QTest::keyClicks(view->GetColumnHeaderEdit(QStringLiteral("version")), "1.2");
    Step(0.9);
    Settle();
    EXPECT_EQ(FService.Requests("GET", "/changelogs").size(), 1u) << "not before a second of quiet";
    Step(0.2);
    Settle();
    lists = FService.Requests("GET", "/changelogs");
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(lists[1].QueryString,
              "locale=ru&page=1&count=50&filter_version=1.2&order_by=released_at&sort_direction=DESC");
    EXPECT_EQ(view->GridEntities->RowCount(), TGrid::FixedRows + 1);

    // One day in the calendar bounds the list from both sides.
    PickInCalendar(EncodeDate(2024, 3, 5));
    view->ButtonPublicationFilterClick();
    EXPECT_EQ(view->GetColumnHeaderEdit(QStringLiteral("publication"))->text(), QStringLiteral("05.03.2024"));
    Step(1.1);
    Settle();
    lists = FService.Requests("GET", "/changelogs");
    ASSERT_EQ(lists.size(), 3u);
    EXPECT_EQ(lists[2].QueryString, "locale=ru&page=1&count=50&filter_version=1.2&filter_begin_date=2024-03-05"
                                    "&filter_end_date=2024-03-05&order_by=released_at&sort_direction=DESC");

    // Clearing the filters drops the day too.
    view->ButtonClearFilters->click();
    Step(0.1);
    Settle();
    EXPECT_EQ(FService.Requests("GET", "/changelogs").back().QueryString,
              "locale=ru&page=1&count=50&order_by=released_at&sort_direction=DESC");
    EXPECT_EQ(view->GridEntities->RowCount(), TGrid::FixedRows + 4);

    // A refused page empties the grid and says why, with the service's code.
    FService.AddFault("GET", "/changelogs", FakeFault::Refuse(500), 1);
    QTest::keyClicks(view->GetColumnHeaderEdit(QStringLiteral("version")), "1");
    Step(1.1);
    Settle();
    EXPECT_EQ(view->GridEntities->RowCount(), TGrid::FixedRows);
    EXPECT_EQ(FHost.Popups, QStringList({QStringLiteral("Не удается загрузить список историй изменений (номер ошибки 500).")}));
}

TEST_F(ChangelogsScreenTest, RowsChangeInPlaceWithoutTheTextsAndANewNoteIsTodaysHiddenOne)
{
    const std::int64_t id = AddNote(R"({"version":"1.0","released_at":"2024-01-15","visible":true,"body":{"ru":"Текст"}})");
    auto *view = OpenList();
    TGrid *grid = view->GridEntities;
    ASSERT_EQ(grid->RowCount(), TGrid::FixedRows + 1);
    const std::string path = "/changelogs/" + std::to_string(id);

    const int visibleCol = view->GetColumnOrder(QStringLiteral("visible"));
    ASSERT_TRUE(grid->IsCellChecked(visibleCol, 1));
    grid->ClickCellControl(visibleCol, 1);
    EXPECT_EQ(view->GetWaitState(), 0) << "a row change blocks nothing";
    Settle();
    const QString head = QStringLiteral(R"({"changelog":{"id":%1,)").arg(id);
    EXPECT_EQ(Bodies("PUT", path), QStringList({head + R"("version":"1.0","released_at":"2024-01-15","visible":false}})"}));
    EXPECT_EQ(FService.Record("/changelogs", id).value_or(""),
              R"({"id":)" + std::to_string(id) + R"(,"version":"1.0","released_at":"2024-01-15","visible":false,)"
              R"("body":{"ru":"Текст"}})");

    ASSERT_TRUE(grid->EditCell(view->GetColumnOrder(QStringLiteral("version")), 1));
    TypeIntoEditor(grid, QStringLiteral("1.0.1"));
    Settle();
    EXPECT_EQ(Bodies("PUT", path).last(), head + R"("version":"1.0.1","released_at":"2024-01-15","visible":false}})");

    PickInCalendar(EncodeDate(2024, 2, 1));
    grid->ClickCellControl(view->GetColumnOrder(QStringLiteral("publication")), 1);
    Settle();
    EXPECT_EQ(Bodies("PUT", path).last(), head + R"("version":"1.0.1","released_at":"2024-02-01","visible":false}})");
    EXPECT_EQ(DayShown(view, 1), QStringLiteral("01.02.2024"));

    QTest::mouseClick(view->ButtonAdd, Qt::LeftButton);
    Settle();
    const QString today = DateToText(DateOf(FNow));
    EXPECT_EQ(Bodies("POST", "/changelogs"),
              QStringList({QStringLiteral(R"({"changelog":{"version":"%1","released_at":"%2","visible":false}})")
                               .arg(FormatApplicationVersion(QStringLiteral("%0:d.%1:d.%3:d")), today)}));
    ASSERT_EQ(grid->RowCount(), TGrid::FixedRows + 2);
    EXPECT_EQ(DayShown(view, 2), FormatDateOrEmpty(QStringLiteral("dd.mm.yyyy"), DateOf(FNow)));
    EXPECT_FALSE(grid->IsCellChecked(visibleCol, 2));
    EXPECT_EQ(FService.Requests("GET", "/changelogs").size(), 1u) << "the page is not read again";
    EXPECT_TRUE(FHost.Popups.isEmpty()) << FHost.Popups.join(u'|').toStdString();
}

TEST_F(ChangelogsScreenTest, DeleteAsksAndTakesTheRowOff)
{
    AddNote(R"({"version":"1.0","released_at":"2024-01-15","visible":true})");
    const std::int64_t id = AddNote(R"({"version":"1.1","released_at":"2024-02-15","visible":true})");
    auto *view = OpenList();
    TGrid *grid = view->GridEntities;
    const int deleteCol = view->GetColumnOrder(QStringLiteral("delete"));
    ASSERT_GE(deleteCol, 0);

    FAnswer = TModalResult(TMsgDlgBtn::No);
    grid->ClickCellControl(deleteCol, 1);
    Settle();
    ASSERT_EQ(FDialogs.size(), 1u);
    EXPECT_EQ(FDialogs[0].Content, QStringLiteral("Вы действительно желаете удалить историю изменения?"));
    EXPECT_TRUE(FService.Requests("DELETE", "/changelogs/*").empty());

    FAnswer = TModalResult(TMsgDlgBtn::Yes);
    grid->ClickCellControl(deleteCol, 1);
    Settle();
    EXPECT_EQ(Sent("DELETE", "/changelogs/*"), QStringList({QStringLiteral("DELETE /changelogs/%1").arg(id)}));
    ASSERT_EQ(grid->RowCount(), TGrid::FixedRows + 1);
    EXPECT_EQ(grid->Cells(view->GetColumnOrder(QStringLiteral("version")), 1), QStringLiteral("1.0"));
    EXPECT_EQ(FService.Requests("GET", "/changelogs").size(), 1u);
}

TEST_F(ChangelogsScreenTest, OnlyTheStoredAdminLevelOrAServiceAdministratorEdits)
{
    AddNote(R"({"version":"1.0","released_at":"2024-01-15","visible":true})");
    struct TCase
    {
        const char *Name;
        std::int64_t RoleId;
        bool IsAdmin;
        bool IsEditor;
    } cases[] = {
        {"special flag only", 5, false, false},
        {"stored admin level", 6, false, true},
        {"service administrator", 5, true, true},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        FService.ClearJournal();
        FBroker.Auth().User().SetRoleId(c.RoleId);
        FBroker.Auth().User().SetIsAdmin(c.IsAdmin);
        auto *view = OpenList();
        TGrid *grid = view->GridEntities;
        ASSERT_EQ(grid->RowCount(), TGrid::FixedRows + 1);
        EXPECT_EQ(view->ButtonAdd->isVisible(), c.IsEditor);
        EXPECT_EQ(view->IsColumnVisible(QStringLiteral("delete")), c.IsEditor);
        EXPECT_EQ(grid->EditCell(view->GetColumnOrder(QStringLiteral("version")), 1), c.IsEditor);
        // The calendar of the day's button opens for an editor only.
        if (!c.IsEditor)
            grid->ClickCellControl(view->GetColumnOrder(QStringLiteral("publication")), 1);
        grid->ClickCellControl(view->GetColumnOrder(QStringLiteral("visible")), 1);
        Settle();
        EXPECT_EQ(FService.Requests("PUT", "/changelogs/*").size(), c.IsEditor ? 1u : 0u);
    }
}

TEST_F(ChangelogsScreenTest, APlainDayStaysTheSameDayInEveryTimeZone)
{
    const std::int64_t id = AddNote(R"({"version":"2.4.1","released_at":"2024-03-05","visible":true})");
    for (const char *zone : {"America/New_York", "Europe/Moscow"}) {
        SCOPED_TRACE(zone);
        const TTimeZoneScope scope(zone);
        FService.ClearJournal();
        auto *view = OpenList();
        TGrid *grid = view->GridEntities;
        EXPECT_EQ(DayShown(view, 1), QStringLiteral("05.03.2024"));
        grid->ClickCellControl(view->GetColumnOrder(QStringLiteral("visible")), 1);
        Settle();
        const auto puts = FService.Requests("PUT", "/changelogs/*");
        ASSERT_EQ(puts.size(), 1u);
        EXPECT_NE(puts[0].Body.find(R"("released_at":"2024-03-05")"), std::string::npos) << puts[0].Body;
        EXPECT_EQ(FService.Record("/changelogs", id).value_or("").find("2024-03-05") != std::string::npos, true);
    }
}

TEST_F(ChangelogsScreenTest, DescriptionOpensTheEditorOnlyOnceTheNoteWasRead)
{
    const std::int64_t id =
        AddNote(R"({"version":"1.0","released_at":"2024-01-15","visible":true,"body":{"ru":"Текст","en":"Text"}})");
    auto *view = OpenList();
    const int descriptionCol = view->GetColumnOrder(QStringLiteral("description"));

    FService.AddFault("GET", "/changelogs/*", FakeFault::Refuse(403), 1);
    view->GridEntities->ClickCellControl(descriptionCol, 1);
    EXPECT_EQ(Settle(), TViewChangelogs::StaticViewClass());
    ASSERT_EQ(FHost.Popups.size(), 1);
    EXPECT_TRUE(FHost.Popups[0].startsWith(QStringLiteral("Не удается загрузить историю изменения")))
        << FHost.Popups[0].toStdString();

    view->GridEntities->ClickCellControl(descriptionCol, 1);
    EXPECT_EQ(Settle(), TViewChangelog::StaticViewClass());
    EXPECT_EQ(Sent("GET", "/changelogs/*").last(), QStringLiteral("GET /changelogs/%1").arg(id));
    ASSERT_NE(view->SelectedEntity(), nullptr);
    EXPECT_EQ(view->SelectedEntity()->Description().GetValue(QStringLiteral("en")), QStringLiteral("Text"));
}

TEST_F(ChangelogsScreenTest, TheLayoutKeepsItsPageSizeAndWidthKeys)
{
    auto *view = Open<TViewChangelogs>();
    const TJsonValue stored = TJsonValue::Parse(R"({"Config":{"ItemsPerPage":"25","VersionWidth":"300","VisibleWidth":140}})");
    view->SetJsonConfig(&stored);
    EXPECT_EQ(view->ItemsPerPage(), 25);
    EXPECT_EQ(view->GetColumn(QStringLiteral("version"))->Width(), 300);
    EXPECT_EQ(view->GetColumn(QStringLiteral("visible"))->Width(), 140);
    EXPECT_EQ(view->GetColumn(QStringLiteral("delete"))->Width(), 80) << "a missing key keeps the width";
    const TJsonValue written = view->JsonConfig();
    EXPECT_EQ(QString::fromUtf8(written[u"Config"].ToJson()),
              QStringLiteral(R"({"ItemsPerPage":"25","VersionWidth":"300","PublicationWidth":"150",)"
                             R"("VisibleWidth":"140","DescriptionWidth":"90","DeleteWidth":"80"})"));
}

// ---- the editor ----

class ChangelogEditorTest : public ChangelogsScreenTest
{
protected:
    // The editor as the administration screen opens it on ANote (null: none).
    TViewChangelog *OpenEditor(const TChangelog *ANote)
    {
        auto *editor = Open<TViewChangelog>(TViewChangelogs::StaticViewClass(),
                                            [ANote](TViewChangelog *AView) { AView->SetEntity(ANote); });
        Settle();
        return editor;
    }
    // ANote as the service stores it from AJson.
    void StoreNote(TChangelog &ANote, const std::string &AJson)
    {
        const std::int64_t id = AddNote(AJson);
        TChangelog::Fields().Read(ANote, TJsonValue::Parse(QByteArray::fromStdString(FService.Record("/changelogs", id).value())));
    }
    static void SelectLocale(TViewChangelog *AEditor, const char *ACode)
    {
        AEditor->GridLocales->setCurrentCell(AEditor->Locales().IndexOf(QString::fromLatin1(ACode)), 0);
    }
};

TEST_F(ChangelogEditorTest, TheUsersLanguageComesFirstAndASwitchDropsWhatWasTyped)
{
    TChangelog note;
    StoreNote(note, R"({"version":"2.0","released_at":"2024-01-15","visible":true,"body":{"ru":"Русский","en":"English"}})");
    FBroker.Auth().User().SetLocaleId(QStringLiteral("en"));
    auto *editor = OpenEditor(&note);
    EXPECT_EQ(editor->LabelHeaderValue->text(), QStringLiteral(", версия 2.0"));
    EXPECT_EQ(editor->GridLocales->rowCount(), 2);
    EXPECT_EQ(editor->SelectedLocale(), QStringLiteral("en"));
    EXPECT_EQ(editor->EditDescription->toPlainText(), QStringLiteral("English"));

    SelectLocale(editor, "ru");
    EXPECT_EQ(editor->EditDescription->toPlainText(), QStringLiteral("Русский"));
    editor->EditDescription->setPlainText(QStringLiteral("Правка"));
    SelectLocale(editor, "en");
    editor->EditDescription->setPlainText(QStringLiteral("  Edited  "));
    QTest::mouseClick(editor->ButtonUpdate, Qt::LeftButton);
    Settle();
    const auto puts = FService.Requests("PUT", "/changelogs/*");
    ASSERT_EQ(puts.size(), 1u);
    const TJsonValue body = TJsonValue::Parse(QByteArray::fromStdString(puts[0].Body))[u"changelog"][u"body"];
    EXPECT_EQ(body.ToJson(), R"({"en":"Edited","ru":"Русский"})");
    EXPECT_EQ(editor->EditDescription->toPlainText(), QStringLiteral("  Edited  ")) << "the editor stays as it was";
    EXPECT_TRUE(FHost.Popups.isEmpty());
}

TEST_F(ChangelogEditorTest, AnEmptyLanguageIsSentAsNullAndAFailureKeepsTheText)
{
    TChangelog note;
    StoreNote(note, R"({"version":"2.0","released_at":"2024-01-15","visible":false,"body":{"ru":"Текст"}})");
    FBroker.Auth().User().SetLocaleId(QStringLiteral("de"));
    auto *editor = OpenEditor(&note);
    EXPECT_EQ(editor->SelectedLocale(), QStringLiteral("en")) << "a language not listed: the first row";
    EXPECT_EQ(editor->EditDescription->toPlainText(), QString());
    QTest::mouseClick(editor->ButtonUpdate, Qt::LeftButton);
    Settle();
    const auto puts = FService.Requests("PUT", "/changelogs/*");
    ASSERT_EQ(puts.size(), 1u);
    EXPECT_EQ(puts[0].Body, QStringLiteral(R"({"changelog":{"id":%1,"version":"2.0","released_at":"2024-01-15",)"
                                           R"("visible":false,"body":{"en":null,"ru":"Текст"}}})")
                                .arg(note.Id())
                                .toStdString());

    FService.AddFault("PUT", "/changelogs/*", FakeFault::Refuse(422), 1);
    editor->EditDescription->setPlainText(QStringLiteral("New"));
    QTest::mouseClick(editor->ButtonUpdate, Qt::LeftButton);
    Settle();
    ASSERT_EQ(FHost.Popups.size(), 1);
    EXPECT_TRUE(FHost.Popups[0].startsWith(QStringLiteral("Не удается обновить историю изменения")));
    EXPECT_EQ(editor->EditDescription->toPlainText(), QStringLiteral("New"));
}

TEST_F(ChangelogEditorTest, NothingIsSavedWithoutANoteOrTheRightAndCancelSendsNothing)
{
    TChangelog note;
    StoreNote(note, R"({"version":"2.0","released_at":"2024-01-15","visible":false})");
    struct TCase
    {
        const char *Name;
        bool IsNote;
        std::int64_t RoleId;
    } cases[] = {{"no note", false, 6}, {"special flag only", true, 5}};
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        FBroker.Auth().User().SetRoleId(c.RoleId);
        auto *editor = OpenEditor(c.IsNote ? &note : nullptr);
        EXPECT_EQ(editor->GridLocales->rowCount(), c.IsNote ? 2 : 0);
        EXPECT_FALSE(editor->ButtonUpdate->isVisible());
        editor->ButtonUpdateClick();
        Settle();
    }
    EXPECT_TRUE(FService.Requests("PUT", "/**").empty());

    FBroker.Auth().User().SetRoleId(6);
    auto *editor = OpenEditor(&note);
    EXPECT_TRUE(editor->ButtonUpdate->isVisible());
    FService.ClearJournal();
    QTest::mouseClick(editor->ButtonCancel, Qt::LeftButton);
    EXPECT_EQ(Settle(), TViewChangelogs::StaticViewClass());
    EXPECT_TRUE(FService.Journal().empty());
}

// ---- the release notes ----

class ChangelogsPublicTest : public ChangelogsScreenTest
{
protected:
    ChangelogsPublicTest()
    {
        FBroker.SetLocale(QStringLiteral("en"));
        FBroker.Auth().User().SetLocaleId(QStringLiteral("en"));
    }
    static QStringList Rows(const TViewChangelogsPublic *AView)
    {
        QStringList rows;
        for (int row = 0; row < AView->GridEntities->rowCount(); ++row)
            rows << AView->GridEntities->item(row, 0)->text();
        return rows;
    }
};

TEST_F(ChangelogsPublicTest, PublishedNotesShowInTheUsersLanguageWithTheRussianOnesFillingGaps)
{
    AddNote(R"({"version":"2.4.1","released_at":"2024-03-05","visible":true,)"
            R"("body":{"ru":"Р","en":"#version# of #date#, again #version#: <b>bold</b>"}})");
    AddNote(R"({"version":"2.5","released_at":"2024-04-01","visible":true,"body":{"ru":"  Только по-русски  "}})");
    AddNote(R"({"version":"2.6","visible":true,"body":{"en":"Undated #date#."}})");
    AddNote(R"({"version":"2.7","released_at":"2024-04-02","visible":false,"body":{"en":"Hidden"}})");
    FNow = EncodeDate(2024, 5, 15) + 0.5;
    auto *view = Open<TViewChangelogsPublic>();
    Settle();
    const auto lists = FService.Requests("GET", "/changelog");
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(lists[0].QueryString, "locale=en&page=1&count=100&filter_end_date=2024-05-15&filter_visible=true"
                                    "&order_by=released_at&sort_direction=DESC");
    EXPECT_EQ(lists[1].Param("locale"), "ru") << "read again for the notes without English";
    EXPECT_EQ(Rows(view), QStringList({QStringLiteral("Только по-русски"),
                                       QStringLiteral("2.4.1 of 05.03.2024, again 2.4.1: <b>bold</b>"),
                                       QStringLiteral("Undated .")}));
    EXPECT_TRUE(FHost.Popups.isEmpty());

    // An hour later the list is read again, with that day's date.
    FNow += 1.0 / 24.0;
    Tick();
    Settle();
    EXPECT_EQ(FService.Requests("GET", "/changelog").size(), 4u);
}

TEST_F(ChangelogsPublicTest, ARussianReaderNeedsNoSecondReadAndAFailureEmptiesTheList)
{
    AddNote(R"({"version":"1.0","released_at":"2024-03-05","visible":true,"body":{"en":"Only English"}})");
    FBroker.SetLocale(QStringLiteral("ru"));
    FBroker.Auth().User().SetLocaleId(QStringLiteral("ru"));
    auto *view = Open<TViewChangelogsPublic>();
    Settle();
    EXPECT_EQ(FService.Requests("GET", "/changelog").size(), 1u);
    EXPECT_EQ(Rows(view), QStringList({QString()}));

    FService.AddFault("GET", "/changelog", FakeFault::Refuse(500), 1);
    FNow += 1.0 / 24.0 + TickDays;
    Tick();
    Settle();
    EXPECT_EQ(view->GridEntities->rowCount(), 0);
    ASSERT_EQ(FHost.Popups.size(), 1);
    EXPECT_TRUE(FHost.Popups[0].startsWith(QStringLiteral("Не удается загрузить список историй изменений")));
}

} // namespace
